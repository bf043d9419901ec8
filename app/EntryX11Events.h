#pragma once

#include <QAbstractNativeEventFilter>
#include <functional>

#include "app/OwnFocusNotices.h"
#include "flow/EntryPolicy.h"

class QWidget;

namespace rebus {

// Reads, from the toolkit's own connection to the X server, what the entry's
// policy learns there: focus notices (the toolkit is not told of those the
// policy withholds), and the window manager marking the entry minimised.
class EntryX11Events : public QAbstractNativeEventFilter {
public:
    // `deliver` answers whether the toolkit is to be told of the event;
    // `awaitsIconic` whether the entry's WM_STATE is still worth a round trip.
    EntryX11Events(QWidget* entry, std::function<bool(const EntryEvent&)> deliver,
                   std::function<bool()> awaitsIconic);
    ~EntryX11Events() override;

    // The two focus requests of a pass through the entry, whose notices are
    // the program's own doing.
    void expectFocusPass(uint32_t first, uint32_t second) {
        first_.expect(first);
        second_.expect(second);
    }

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

private:
    QWidget* entry_;
    std::function<bool(const EntryEvent&)> deliver_;
    std::function<bool()> awaitsIconic_;
    OwnFocusNotices first_, second_;
};

}  // namespace rebus
