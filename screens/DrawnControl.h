#pragma once

#include <QRect>
#include <QString>
#include <functional>
#include <string>

class QPainter;

namespace rebus::screens {

class ClientArea;

// A control without a window of its own, painted onto its window's client
// area in creation order.
class DrawnControl {
public:
    explicit DrawnControl(std::string name) : name_(std::move(name)) {}
    virtual ~DrawnControl() = default;

    const std::string& name() const { return name_; }
    QRect rect() const {
        settle();
        return rect_;
    }
    void setRect(QRect r);
    bool isVisible() const { return visible_; }
    void setVisible(bool visible);
    bool isEnabled() const { return enabled_; }
    void setEnabled(bool enabled);
    void setOnClick(std::function<void()> handler) { onClick_ = std::move(handler); }
    void click() const {
        if (onClick_) onClick_();
    }
    void attach(ClientArea* area) { area_ = area; }

    // Paints with the origin at the control's top-left corner, already clipped
    // to the control and the client area.
    virtual void paint(QPainter& painter) = 0;

    // What a screen reader says of the control; one without a spoken name
    // (a background, the hotspot) is left out of what it reads.
    virtual QString spokenName() const { return {}; }
    virtual QString spokenDescription() const { return {}; }

protected:
    // Repaints the control's box, when its window is on the screen.
    void update();
    // A control whose box follows its content works the box out here; called
    // whenever the box is asked for.
    virtual void settle() const {}
    // Whether the control is on a client area that is on the screen.
    bool onScreen() const;

private:
    std::string name_;
    QRect rect_;
    bool visible_ = true;
    bool enabled_ = true;
    std::function<void()> onClick_;
    ClientArea* area_ = nullptr;
};

}  // namespace rebus::screens
