#pragma once

#include <QWidget>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "screens/Validation.h"

class QAction;
class QMenuBar;
class QScrollArea;

namespace rebus::screens {

class ClientArea;
class DrawnControl;
class EditField;
class GlyphButton;
class Label;
class MemoBox;
class Picture;
class PushButton;

// A top-level window built from its description: an optional menu bar across
// the top and the client area below it. Subclasses add their handlers, which
// the description binds by name.
class Form : public QWidget {
public:
    Form(std::string name, std::string className);
    ~Form() override;

    const std::string& name() const { return name_; }
    const std::string& className() const { return className_; }

    using Handler = std::function<void()>;
    void addHandler(std::string name, Handler handler);
    bool hasHandler(std::string_view name) const;
    const Handler& handler(std::string_view name) const;

    // Runs each time the window is shown, before it is drawn.
    void setShowHandler(Handler handler) { onShow_ = std::move(handler); }

    // Declares a control the handlers act on; building fails unless the
    // description has it, with that kind.
    void usesControl(std::string name, ControlKind kind);
    const std::vector<UsedControl>& usedControls() const { return usedControls_; }

    ClientArea* clientArea() const { return client_; }
    QMenuBar* menuBar() const { return menuBar_; }
    QSize clientSize() const;

    Label* label(std::string_view name) const;
    Picture* picture(std::string_view name) const;
    GlyphButton* glyphButton(std::string_view name) const;
    PushButton* pushButton(std::string_view name) const;
    EditField* edit(std::string_view name) const;
    MemoBox* memo(std::string_view name) const;
    QAction* menuItem(std::string_view name) const;
    DrawnControl* drawn(std::string_view name) const;
    QWidget* windowed(std::string_view name) const;

    // Used while the window is built.
    void setUpClient(QColor color, bool scrolls);
    void setMenuBar(QMenuBar* bar);
    void setClientSize(QSize size);
    // An outer size includes the frame, which is known only once the window
    // manager has framed the window. A layout shrunk by layoutPercent
    // shrinks what lies inside the frame: the frame is the window manager's.
    void setOuterSize(QSize size, int layoutPercent = 100);
    // Whether the window still waits to learn its frame to fit its outer
    // size, and the frame once it is known (before the first map, ideally).
    bool awaitsFrame() const { return !outerFitted_; }
    void fitFrame(const QMargins& frame);
    // The frame learnt when the outer size was fitted: the toolkit knows a
    // frame only once the window has been mapped.
    QMargins fittedFrame() const { return fittedFrame_; }
    void addDrawn(std::unique_ptr<DrawnControl> control);
    void addWindowed(std::string name, QWidget* widget);
    void addMenuItem(std::string name, QAction* action);
    // The windowed controls in tab order: the first that can take the focus
    // gets it when the window first becomes active.
    void setFocusOrder(std::vector<QWidget*> order);

    // A hidden window gives its native window back, and with it the backing
    // store the toolkit keeps for it (4 bytes a device pixel of its client
    // area, which a hidden window otherwise holds for good). The next show
    // makes both anew; the widgets, their state and the focus stay.
    void releaseNativeWindow();

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool event(QEvent* event) override;

private:
    void layOut();
    void fitOuterSize();
    void focusFirstControl();

    std::string name_, className_;
    std::map<std::string, Handler, std::less<>> handlers_;
    Handler onShow_;
    std::vector<UsedControl> usedControls_;
    std::map<std::string, QWidget*, std::less<>> windowed_;
    std::map<std::string, QAction*, std::less<>> menuItems_;
    std::vector<QWidget*> focusOrder_;
    QMenuBar* menuBar_ = nullptr;
    QScrollArea* scroller_ = nullptr;
    ClientArea* client_ = nullptr;
    QSize outerSize_;
    int layoutPercent_ = 100;
    bool outerFitted_ = true;
    QMargins fittedFrame_;
    // Where the frame's corner was asked to go, for a window shown before
    // its frame was known.
    std::optional<QPoint> cornerAsked_;
};

}  // namespace rebus::screens
