#include "screens/Announcer.h"

#include <QAccessibleInterface>

namespace rebus::screens {

namespace {

class AnnouncerAccessible : public QAccessibleInterface {
public:
    AnnouncerAccessible(QWidget* owner, const Announcer* announcer) : owner_(owner), announcer_(announcer) {}

    bool isValid() const override { return !owner_.isNull(); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return owner_ ? owner_->window()->windowHandle() : nullptr; }
    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(owner_.data()); }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* focusChild() const override { return nullptr; }
    QString text(QAccessible::Text t) const override {
        return owner_ && t == QAccessible::Name ? announcer_->lastWords() : QString();
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override {
        return owner_ ? QRect(owner_->mapToGlobal(QPoint(0, 0)), owner_->size()) : QRect();
    }
    QAccessible::Role role() const override { return QAccessible::Notification; }
    QAccessible::State state() const override {
        QAccessible::State s;
        s.readOnly = true;
        if (!owner_ || !owner_->isVisible()) s.invisible = s.offscreen = true;
        return s;
    }

private:
    QPointer<QWidget> owner_;
    const Announcer* announcer_;  // owns this object's registration
};

}  // namespace

Announcer::~Announcer() {
    if (id_) QAccessible::deleteAccessibleInterface(id_);
}

void Announcer::say(const QString& words) {
    words_ = words;
    if (!owner_ || !owner_->isVisible() || !QAccessible::isActive()) return;
    if (!id_) id_ = QAccessible::registerAccessibleInterface(new AnnouncerAccessible(owner_, this));
    // Shown again for every message, so each one is spoken.
    QAccessibleEvent event(QAccessible::accessibleInterface(id_), QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&event);
}

}  // namespace rebus::screens
