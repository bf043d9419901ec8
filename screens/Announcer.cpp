/*
 * Has a screen reader speak words through a notification object that stands for no control. say
 * stores the words, registers the object when first needed and sends a show event; the object's
 * name is then read back from the Announcer, so it is always the latest words.
 */
#include "screens/Announcer.h"

#include <QAccessibleInterface>

#include "screens/LeafAccessible.h"

namespace rebus::screens {

namespace {

class AnnouncerAccessible : public LeafAccessible<QWidget> {
public:
    AnnouncerAccessible(QWidget* owner, const Announcer* announcer) : LeafAccessible(owner), announcer_(announcer) {}

    QString text(QAccessible::Text t) const override {
        return owner() && t == QAccessible::Name ? announcer_->lastWords() : QString();
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override {
        const QWidget* w = owner();
        return w ? QRect(w->mapToGlobal(QPoint(0, 0)), w->size()) : QRect();
    }
    QAccessible::Role role() const override { return QAccessible::Notification; }
    QAccessible::State state() const override {
        QAccessible::State s;
        s.readOnly = true;
        if (!owner() || !owner()->isVisible()) s.invisible = s.offscreen = true;
        return s;
    }

private:
    const Announcer* announcer_;  // owns this object's registration
};

}  // namespace

// Deleting the registration destroys the object too, which holds a bare pointer to this Announcer
// and must not outlive it.
Announcer::~Announcer() {
    if (id_) QAccessible::deleteAccessibleInterface(id_);
}

void Announcer::say(const QString& words) {
    words_ = words;
    // The words are stored even when they cannot be spoken, so lastWords stays current.
    if (!owner_ || !owner_->isVisible() || !QAccessible::isActive()) return;
    // Registering hands the object over to the toolkit, and the id is kept for later messages.
    if (!id_) id_ = QAccessible::registerAccessibleInterface(new AnnouncerAccessible(owner_, this));
    // Shown again for every message, so each one is spoken.
    QAccessibleEvent event(QAccessible::accessibleInterface(id_), QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&event);
}

}  // namespace rebus::screens
