#pragma once

#include <QAccessibleInterface>
#include <QPointer>
#include <QWidget>
#include <QWindow>

namespace rebus::screens {

// An object screen readers see inside a widget that has no widget of its own
// and no children: a drawn control, an announcement. Valid while its widget
// lives.
template <typename Owner>
class LeafAccessible : public QAccessibleInterface {
public:
    explicit LeafAccessible(Owner* owner) : owner_(owner) {}

    bool isValid() const override { return !owner_.isNull(); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return owner_ ? owner_->window()->windowHandle() : nullptr; }
    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(owner_.data()); }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* focusChild() const override { return nullptr; }

protected:
    Owner* owner() const { return owner_.data(); }

private:
    QPointer<Owner> owner_;
};

}  // namespace rebus::screens
