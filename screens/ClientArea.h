#pragma once

#include <QAccessible>
#include <QColor>
#include <QWidget>
#include <map>
#include <memory>
#include <vector>

namespace rebus::screens {

class DrawnControl;

// The client area of a window: fills itself with the window colour, paints
// the drawn controls in creation order and routes mouse presses to them.
// Windowed controls are its child widgets and so lie above everything drawn.
// It owns the drawn controls and lets them go last, after the windowed
// controls and the screen readers' objects that may name them.
class ClientArea : public QWidget {
public:
    ClientArea(QColor color, QWidget* parent);

    DrawnControl* addDrawn(std::unique_ptr<DrawnControl> control);
    // In creation order.
    std::vector<DrawnControl*> drawn() const;
    // The topmost visible, enabled drawn control under a point, if any.
    DrawnControl* drawnAt(QPoint point) const;
    // The bottom-right corner of the visible controls, for scrolling.
    QSize extent() const;

    // Screen readers see the drawn controls through objects of their own,
    // made when first asked for and kept while the area lives.
    QAccessibleInterface* accessibleFor(DrawnControl* control);
    void drawnShownOrHidden(DrawnControl* control);
    ~ClientArea() override;

protected:
    void childEvent(QChildEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    void joinOrLeaveTree(QAccessibleInterface* iface, bool joins);

    QColor color_;
    std::vector<std::unique_ptr<DrawnControl>> drawn_;
    DrawnControl* pressed_ = nullptr;
    std::map<const DrawnControl*, QAccessible::Id> accessible_;
};

}  // namespace rebus::screens
