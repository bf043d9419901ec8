#include "screens/ClientArea.h"

#include <QChildEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

#include "screens/Accessibility.h"
#include "screens/DrawnControl.h"

namespace rebus::screens {

ClientArea::ClientArea(QColor color, QWidget* parent) : QWidget(parent), color_(color) {
    setAttribute(Qt::WA_OpaquePaintEvent);
}

ClientArea::~ClientArea() {
    for (const auto& [control, id] : accessible_) QAccessible::deleteAccessibleInterface(id);
    accessible_.clear();
    pressed_ = nullptr;
    // The windowed controls go before the drawn ones: a field names its label.
    qDeleteAll(findChildren<QWidget*>(Qt::FindDirectChildrenOnly));
}

QAccessibleInterface* ClientArea::accessibleFor(DrawnControl* control) {
    if (const auto it = accessible_.find(control); it != accessible_.end())
        return QAccessible::accessibleInterface(it->second);
    QAccessibleInterface* made = makeDrawnAccessible(this, control);
    accessible_.emplace(control, QAccessible::registerAccessibleInterface(made));
    return made;
}

void ClientArea::drawnShownOrHidden(DrawnControl* control) {
    // A hidden control is out of what screen readers see, so one that appears
    // joins the tree and one that goes leaves it. (A handful of labels change
    // in a run, so their objects are made even when no reader listens.)
    if (control->spokenName().isEmpty() || !isVisible()) return;
    QAccessibleInterface* iface = accessibleFor(control);
    const bool shown = control->isVisible();
    // A reader that keeps its own copy of the tree learns of the new child
    // first, and so reads its states fresh.
    if (shown) joinOrLeaveTree(iface, true);
    QAccessibleEvent event(iface, shown ? QAccessible::ObjectShow : QAccessible::ObjectHide);
    QAccessible::updateAccessibility(&event);
    if (!shown) joinOrLeaveTree(iface, false);
}

void ClientArea::joinOrLeaveTree(QAccessibleInterface* iface, bool joins) {
    QAccessibleEvent event(iface, joins ? QAccessible::ObjectCreated : QAccessible::ObjectDestroyed);
    QAccessible::updateAccessibility(&event);
}

void ClientArea::childEvent(QChildEvent* event) {
    if (event->added() && event->child()->isWidgetType()) event->child()->installEventFilter(this);
    QWidget::childEvent(event);
}

bool ClientArea::eventFilter(QObject* watched, QEvent* event) {
    // Windowed controls come and go from the tree as drawn ones do; the
    // toolkit itself tells of their showing.
    if ((event->type() == QEvent::ShowToParent || event->type() == QEvent::HideToParent) && isVisible() &&
        watched->parent() == this && QAccessible::isActive())
        if (QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(watched))
            joinOrLeaveTree(iface, event->type() == QEvent::ShowToParent);
    return QWidget::eventFilter(watched, event);
}

DrawnControl* ClientArea::addDrawn(std::unique_ptr<DrawnControl> control) {
    control->attach(this);
    drawn_.push_back(std::move(control));
    return drawn_.back().get();
}

std::vector<DrawnControl*> ClientArea::drawn() const {
    std::vector<DrawnControl*> all;
    all.reserve(drawn_.size());
    for (const auto& c : drawn_) all.push_back(c.get());
    return all;
}

DrawnControl* ClientArea::drawnAt(QPoint point) const {
    for (auto it = drawn_.rbegin(); it != drawn_.rend(); ++it)
        if ((*it)->isVisible() && (*it)->isEnabled() && (*it)->rect().contains(point)) return it->get();
    return nullptr;
}

QSize ClientArea::extent() const {
    QSize size;
    for (const auto& c : drawn_)
        if (c->isVisible()) size = size.expandedTo(QSize(c->rect().right() + 1, c->rect().bottom() + 1));
    for (QObject* child : children())
        if (auto* w = qobject_cast<QWidget*>(child); w && !w->isHidden())
            size = size.expandedTo(QSize(w->geometry().right() + 1, w->geometry().bottom() + 1));
    return size;
}

void ClientArea::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    painter.fillRect(event->rect(), color_);
    for (const auto& c : drawn_) {
        if (!c->isVisible() || !c->rect().intersects(event->rect())) continue;
        painter.save();
        painter.setClipRect(c->rect().intersected(event->rect()));
        painter.translate(c->rect().topLeft());
        c->paint(painter);
        painter.restore();
    }
}

void ClientArea::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return;
    pressed_ = drawnAt(event->position().toPoint());
}

void ClientArea::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return;
    DrawnControl* pressed = pressed_;
    pressed_ = nullptr;
    // A click is a press and a release both inside the same control.
    if (pressed && pressed->isVisible() && pressed->isEnabled() &&
        pressed->rect().contains(event->position().toPoint()))
        pressed->click();
}

void ClientArea::mouseDoubleClickEvent(QMouseEvent*) {
    // The second press of a double click clicks nothing.
    pressed_ = nullptr;
}

}  // namespace rebus::screens
