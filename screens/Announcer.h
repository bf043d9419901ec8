#pragma once

#include <QAccessible>
#include <QPointer>
#include <QString>
#include <QWidget>

namespace rebus::screens {

// Words a screen reader speaks as soon as they are said, wherever the focus
// stands: the hint asked for, the verdict, the reminder. Screen readers speak
// an object with the notification role when it shows, so the words go out
// that way. The object is no child of its window: no review finds it, and
// the words stay where the window itself shows them.
class Announcer {
public:
    // `owner` is the widget the words belong to; they go with it.
    explicit Announcer(QWidget* owner) : owner_(owner) {}
    ~Announcer();
    Announcer(const Announcer&) = delete;
    Announcer& operator=(const Announcer&) = delete;

    void say(const QString& words);
    const QString& lastWords() const { return words_; }

private:
    QPointer<QWidget> owner_;
    QString words_;
    QAccessible::Id id_ = 0;
};

}  // namespace rebus::screens
