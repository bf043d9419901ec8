#include "screens/Form.h"

#include <QMenuBar>
#include <QWindow>
#include <QResizeEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <utility>

#include "screens/ClientArea.h"
#include "screens/DrawnControl.h"
#include "screens/EditField.h"
#include "screens/GlyphButton.h"
#include "screens/Label.h"
#include "screens/MemoBox.h"
#include "screens/Picture.h"
#include "screens/PushButton.h"
#include "screens/Scaler.h"

namespace rebus::screens {

namespace {

// Scrolls the client area when the window is smaller than its controls:
// 8 pixels an arrow step, nine tenths of the view a page.
class ScrollingClient : public QScrollArea {
public:
    explicit ScrollingClient(QWidget* parent) : QScrollArea(parent) {
        setFrameShape(QFrame::NoFrame);
        // Only the controls take the focus, never the scrolling frame.
        setFocusPolicy(Qt::NoFocus);
        setWidgetResizable(false);
        setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
        setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    }

    void fit() {
        auto* area = static_cast<ClientArea*>(widget());
        if (!area) return;
        // The range is the extent of the visible controls. A bar is needed
        // where the view, less the room the other bar takes, falls short of it.
        const QSize range = area->extent();
        const QSize whole = maximumViewportSize();
        const int barWidth = verticalScrollBar()->sizeHint().width();
        const int barHeight = horizontalScrollBar()->sizeHint().height();
        bool across = range.width() > whole.width();
        bool down = range.height() > whole.height();
        if (across && !down) down = range.height() > whole.height() - barHeight;
        if (down && !across) across = range.width() > whole.width() - barWidth;
        const QSize view(whole.width() - (down ? barWidth : 0), whole.height() - (across ? barHeight : 0));
        // The area never shrinks below the view, so growing the window never
        // moves a control.
        area->resize(range.expandedTo(view));
        for (QScrollBar* bar : {horizontalScrollBar(), verticalScrollBar()}) bar->setSingleStep(8);
        horizontalScrollBar()->setPageStep(view.width() * 9 / 10);
        verticalScrollBar()->setPageStep(view.height() * 9 / 10);
    }

protected:
    void resizeEvent(QResizeEvent* event) override {
        QScrollArea::resizeEvent(event);
        fit();
    }
};

template <class T>
T* findWidget(const std::map<std::string, QWidget*, std::less<>>& widgets, std::string_view name) {
    const auto it = widgets.find(name);
    return it == widgets.end() ? nullptr : dynamic_cast<T*>(it->second);
}

}  // namespace

Form::Form(std::string name, std::string className) : name_(std::move(name)), className_(std::move(className)) {
    setObjectName(QString::fromStdString(name_));
}

Form::~Form() = default;

bool Form::hasHandler(std::string_view name) const { return handlers_.find(name) != handlers_.end(); }

const Form::Handler& Form::handler(std::string_view name) const { return handlers_.find(name)->second; }

void Form::addHandler(std::string name, Handler handler) { handlers_.emplace(std::move(name), std::move(handler)); }

void Form::usesControl(std::string name, ControlKind kind) { usedControls_.push_back({std::move(name), kind}); }

QSize Form::clientSize() const {
    return QSize(width(), height() - (menuBar_ ? menuBar_->height() : 0));
}

Label* Form::label(std::string_view name) const { return dynamic_cast<Label*>(drawn(name)); }
Picture* Form::picture(std::string_view name) const { return dynamic_cast<Picture*>(drawn(name)); }
GlyphButton* Form::glyphButton(std::string_view name) const { return findWidget<GlyphButton>(windowed_, name); }
PushButton* Form::pushButton(std::string_view name) const { return findWidget<PushButton>(windowed_, name); }
EditField* Form::edit(std::string_view name) const { return findWidget<EditField>(windowed_, name); }
MemoBox* Form::memo(std::string_view name) const { return findWidget<MemoBox>(windowed_, name); }
QWidget* Form::windowed(std::string_view name) const { return findWidget<QWidget>(windowed_, name); }

QAction* Form::menuItem(std::string_view name) const {
    const auto it = menuItems_.find(name);
    return it == menuItems_.end() ? nullptr : it->second;
}

DrawnControl* Form::drawn(std::string_view name) const {
    if (!client_) return nullptr;
    for (DrawnControl* c : client_->drawn())
        if (c->name() == name) return c;
    return nullptr;
}

void Form::setUpClient(QColor color, bool scrolls) {
    if (scrolls) {
        scroller_ = new ScrollingClient(this);
        client_ = new ClientArea(color, nullptr);
        scroller_->setWidget(client_);
    } else {
        client_ = new ClientArea(color, this);
    }
}

void Form::setMenuBar(QMenuBar* bar) {
    menuBar_ = bar;
    layOut();
}

void Form::setClientSize(QSize size) {
    const int menu = menuBar_ ? menuBar_->sizeHint().height() : 0;
    resize(size.width(), size.height() + menu);
    layOut();
}

void Form::setOuterSize(QSize size, int layoutPercent) {
    outerSize_ = size;
    layoutPercent_ = layoutPercent;
    outerFitted_ = false;
    // Until the frame is known.
    resize(mulDiv(size.width(), layoutPercent, 100), mulDiv(size.height(), layoutPercent, 100));
}

void Form::setFocusOrder(std::vector<QWidget*> order) { focusOrder_ = std::move(order); }

void Form::releaseNativeWindow() {
    if (isVisible() || !testAttribute(Qt::WA_WState_Created)) return;
    destroy();
}

void Form::focusFirstControl() {
    // Only when no control has had the focus yet; afterwards the window's
    // focused control gets it back.
    if (focusWidget()) return;
    for (QWidget* w : focusOrder_)
        if (w->isVisible() && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus)) {
            w->setFocus(Qt::ActiveWindowFocusReason);
            return;
        }
}

bool Form::event(QEvent* event) {
    if (event->type() == QEvent::WindowActivate) focusFirstControl();
    // The toolkit sends Show before it maps the window.
    if (event->type() == QEvent::Show) {
        if (onShow_) onShow_();
        // With no frame known yet, the position is the frame's corner.
        if (!outerFitted_) cornerAsked_ = pos();
    }
    const bool handled = QWidget::event(event);
    switch (event->type()) {
    case QEvent::Move:
    case QEvent::Resize:
    case QEvent::WindowActivate:
    case QEvent::Show:
        fitOuterSize();
        break;
    default:
        break;
    }
    return handled;
}

void Form::fitOuterSize() {
    if (outerFitted_ || !windowHandle() || !isVisible()) return;
    const QMargins frame = windowHandle()->frameMargins();
    if (frame.isNull() && !(windowFlags() & Qt::FramelessWindowHint)) return;
    fitFrame(frame);
    // A window manager that took the asked position for the client's
    // (fluxbox, answering late on a busy machine) put the frame that much
    // higher and further left: the frame goes to the corner asked for.
    if (const std::optional<QPoint> corner = std::exchange(cornerAsked_, std::nullopt); corner && pos() != *corner)
        move(*corner);
}

void Form::fitFrame(const QMargins& frame) {
    if (outerFitted_) return;
    outerFitted_ = true;
    fittedFrame_ = frame;
    const QSize size(mulDiv(outerSize_.width() - frame.left() - frame.right(), layoutPercent_, 100),
                     mulDiv(outerSize_.height() - frame.top() - frame.bottom(), layoutPercent_, 100));
    // A window that has told the window manager its size is fixed tells it
    // the fitted one.
    if (minimumSize() == maximumSize()) setFixedSize(size);
    else resize(size);
}

void Form::addDrawn(std::unique_ptr<DrawnControl> control) { client_->addDrawn(std::move(control)); }

void Form::addWindowed(std::string name, QWidget* widget) { windowed_.emplace(std::move(name), widget); }

void Form::addMenuItem(std::string name, QAction* action) { menuItems_.emplace(std::move(name), action); }

void Form::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    layOut();
}

void Form::layOut() {
    // The menu bar is part of the window's top and never takes room from the
    // client area.
    const int menu = menuBar_ ? menuBar_->sizeHint().height() : 0;
    if (menuBar_) menuBar_->setGeometry(0, 0, width(), menu);
    const QRect client(0, menu, width(), height() - menu);
    if (scroller_) {
        scroller_->setGeometry(client);
        static_cast<ScrollingClient*>(scroller_)->fit();
    } else if (client_) {
        client_->setGeometry(client);
    }
}

}  // namespace rebus::screens
