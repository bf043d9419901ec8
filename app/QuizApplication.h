#pragma once

#include <QApplication>

#include "app/ScreenReaderKeys.h"

namespace rebus {

// The quiz's application object: while a screen reader listens, each key
// the window system delivers goes by it first (ScreenReaderKeys), ahead of
// every event filter, the toolkit's own bridge to readers included.
class QuizApplication : public QApplication {
public:
    using QApplication::QApplication;
    bool notify(QObject* receiver, QEvent* event) override;

private:
    ScreenReaderKeys readerKeys_;
};

}  // namespace rebus
