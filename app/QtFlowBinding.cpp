#include "app/QtFlowBinding.h"

#include <QApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <QWindow>
#include <QTimer>
#include <QWindowStateChangeEvent>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <utility>
#include <vector>

#include "app/ActiveWindowWatch.h"
#include "app/FrameWatch.h"
#include "flow/Timings.h"
#include "app/X11Focus.h"
#include "app/X11Window.h"
#include "app/WindowPlacement.h"
#include "screens/Form.h"

namespace rebus {

namespace {

bool onX11() { return QGuiApplication::platformName() == QLatin1String("xcb"); }
bool onWayland() { return QGuiApplication::platformName().startsWith(QLatin1String("wayland")); }

}  // namespace

QtFlowBinding::QtFlowBinding()
    : firstPaint_(steadyClock(), [this](const QWindow* window) { return ownWindow(window); }) {
    firstPaint_.onSettled([this] { if (!firstPaint_.anyAwaited()) retire(); });
    connect(qApp, &QGuiApplication::applicationStateChanged, this,
            [this](Qt::ApplicationState state) { applicationStateChanged(state); });
}

QtFlowBinding::~QtFlowBinding() = default;

void QtFlowBinding::setTaskbarEntry(QWidget* entry) {
    activeWatch_.reset();
    if (entry && onX11()) activeWatch_ = std::make_unique<ActiveWindowWatch>(uint32_t(entry->winId()), x11::ownWindow);
}

uint32_t QtFlowBinding::lastOtherActive() const { return activeWatch_ ? activeWatch_->lastOther() : 0; }

uint32_t QtFlowBinding::activeWindow() const { return activeWatch_ ? activeWatch_->current() : 0; }

void QtFlowBinding::onActiveWindowChanged(std::function<void(uint32_t, uint32_t)> call) {
    if (activeWatch_) activeWatch_->onChange(std::move(call));
}

bool QtFlowBinding::programInFront() const {
    if (inFront_) return true;
    if (!activeWatch_ || !activeWatch_->lastActive()) return false;
    return std::any_of(windows_.begin(), windows_.end(), [this](const QWidget* w) {
        return w && w->isVisible() && uint32_t(w->internalWinId()) == activeWatch_->lastActive();
    });
}

void QtFlowBinding::adopt(WindowId id, QWidget* window) {
    windows_[indexOf(id)] = window;
    placeOnPrimaryMonitor(window);
    window->setProperty("rebusWindow", int(indexOf(id)));
    window->installEventFilter(this);
    // A window described by its outer size opens at that size, not first as
    // large as its client area and then smaller: its frame is asked for now,
    // long before the user can open it.
    if (auto* form = dynamic_cast<screens::Form*>(window); form && form->awaitsFrame() && onX11()) {
        if (!frameWatch_) frameWatch_ = std::make_unique<FrameWatch>();
        frameWatch_->await(form);
    }
}

void QtFlowBinding::keepOffTaskbar(WindowId id) const {
    // The window manager forgets a window's states whenever the window is
    // withdrawn, so they are asked for again before every map, with those
    // the user gave it before the program hid it.
    if (onX11()) x11::keepOffTaskbar(windowOf(id), userStatesWhenHidden_[indexOf(id)]);
}

void QtFlowBinding::showWindow(WindowId id) {
    QWidget* w = windowOf(id);
    std::erase(retiring_, id);  // shown again before it went
    if (!w->isVisible()) {
        releaseHiddenBesides(id);
        userStatesWhenHidden_[indexOf(id)].clear();  // shown anew, not brought back
        keepOffTaskbar(id);
        returnToPlace(id);
        placeForShow(w, playersWindow(w));
        if (keepSizes_) keepSizeOf(w);
        sizeAsShown_[indexOf(id)] = w->size();
    }
    w->showNormal();
    bringForward(id);
}

void QtFlowBinding::releaseHiddenBesides(WindowId shown) {
    // The windows hidden before a window is shown anew are the ones the
    // player has left behind: they give up their native windows and backing
    // stores, so that no more windows hold a store than are on the screen.
    // The window shown keeps its own: one shown again straight after its
    // hide repaints into the store it has.
    for (std::size_t i = 0; i < windows_.size(); ++i) {
        auto* form = dynamic_cast<screens::Form*>(windows_[i]);
        if (!form || i == indexOf(shown) || !std::exchange(leftBehind_[i], false)) continue;
        form->releaseNativeWindow();
    }
}

void QtFlowBinding::keepSizeOf(QWidget* window) const {
    window->setFixedSize(window->size());
}

QWidget* QtFlowBinding::playersWindow(const QWidget* shown) const {
    QWidget* active = QApplication::activeWindow();
    if (active && active != shown && active->property("rebusWindow").isValid()) return active;
    // A handler may hide its own window before it shows the next.
    return lastActive_ != shown ? lastActive_.data() : nullptr;
}

void QtFlowBinding::raiseWindow(WindowId id) {
    const QPointer<QWidget> activeBefore = QApplication::activeWindow();
    activateWindow(id);
    if (onWayland() && windowOf(id)->isVisible() && !windowOf(id)->isActiveWindow())
        QTimer::singleShot(timing::kActivationHonouredMs, this,
                           [this, id, activeBefore] { mapAnewIfNotActivated(id, activeBefore); });
}

void QtFlowBinding::mapAnewIfNotActivated(WindowId id, const QWidget* activeBefore) {
    QWidget* w = windowOf(id);
    // Activated as asked (KWin, mutter), or the player has moved on to
    // another of the program's windows since: nothing to do.
    const QWidget* active = QApplication::activeWindow();
    if (!w->isVisible() || w->isActiveWindow() || (active && active != activeBefore)) return;
    // A compositor that offers no activation (weston) or keeps it for
    // itself (sway marks the window urgent) never tells a client that it
    // minimised one of its windows either: a window mapped anew comes back,
    // wherever the compositor places it.
    w->hide();
    w->show();
    activateWindow(id);
}

void QtFlowBinding::activateWindow(WindowId id) {
    QWidget* w = windowOf(id);
    // A window minimised through its own frame comes back as it was.
    if (w->windowState() & Qt::WindowMinimized) {
        w->setWindowState(w->windowState() & ~Qt::WindowMinimized);
        w->show();
    }
    bringForward(id);
}

void QtFlowBinding::restoreWindow(WindowId id) {
    QWidget* w = windowOf(id);
    std::erase(retiring_, id);
    if (!w->isVisible()) {
        keepOffTaskbar(id);
        returnToPlace(id);
    }
    w->setWindowState(stateWhenHidden_[indexOf(id)] & ~Qt::WindowMinimized);
    w->show();
}

void QtFlowBinding::hideWindow(WindowId id) {
    QWidget* w = windowOf(id);
    if (pending_ == id) pending_.reset();
    // The window manager forgets the states of a withdrawn window, and the
    // toolkit follows it: remember them for the program's restore.
    stateWhenHidden_[indexOf(id)] = w->windowState();
    if (w->isVisible()) placeWhenHidden_[indexOf(id)] = w->pos();
    if (onX11() && w->isVisible()) userStatesWhenHidden_[indexOf(id)] = x11::userStates(w);
    if (!w->isVisible() || std::find(retiring_.begin(), retiring_.end(), id) != retiring_.end()) return;
    // The window leaves the screen once the handler that hid it is done and
    // the window it showed in its place, if any, is painted: the desktop
    // never shows through between the two. A window manager that keeps the
    // new window off the screen does not keep the old one on it for long.
    retiring_.push_back(id);
    QMetaObject::invokeMethod(this, [this] { if (!firstPaint_.anyAwaited()) retire(); }, Qt::QueuedConnection);
    QTimer::singleShot(timing::kLongestRetirementMs, this, [this] { retire(); });
}

void QtFlowBinding::returnToPlace(WindowId id) {
    if (const std::optional<QPoint> place = placeWhenHidden_[indexOf(id)]) windowOf(id)->move(*place);
}

bool QtFlowBinding::ownWindow(const QWindow* window) const {
    return std::any_of(windows_.begin(), windows_.end(),
                       [window](const QWidget* w) { return w && w->windowHandle() == window; });
}

bool QtFlowBinding::retiring(const QWindow* window) const {
    return std::any_of(retiring_.begin(), retiring_.end(),
                       [&](WindowId id) { return windowOf(id)->windowHandle() == window; });
}

void QtFlowBinding::retire() {
    for (const WindowId id : std::exchange(retiring_, {})) {
        QWidget* w = windowOf(id);
        if (w->isActiveWindow()) inFront_ = false;  // until the next window takes over
        w->hide();
        leftBehind_[indexOf(id)] = true;
        lastLeft_ = firstPaint_.now();
    }
}

void QtFlowBinding::resizedByCompositor(WindowId id) {
    QWidget* w = windowOf(id);
    const QSize asked = sizeAsShown_[indexOf(id)];
    // Stretched, that is: the program's own resizes (a window fitted inside
    // its frame) only ever take room away.
    const bool stretched = w->width() > asked.width() || w->height() > asked.height();
    if (keepSizes_ || !asked.isValid() || !stretched) return;
    // Within a reaction time of its first paint, no player has resized it.
    const std::optional<qint64> painted = firstPaint_.paintedAt(w->windowHandle());
    const bool fresh = firstPaint_.awaited(w->windowHandle()) ||
                       (painted && firstPaint_.now() - *painted < timing::kReactionMs);
    if (!fresh) return;
    keepSizes_ = true;
    // Mapped anew once the toolkit is done with this resize.
    QMetaObject::invokeMethod(
        this,
        [this, id, asked] {
            QWidget* w = windowOf(id);
            if (!w->isVisible()) return;
            w->hide();
            w->setFixedSize(asked);
            w->show();
            bringForward(id);
        },
        Qt::QueuedConnection);
}

void QtFlowBinding::bringForward(WindowId id) {
    QWidget* w = windowOf(id);
    pending_ = id;
    w->raise();
    w->activateWindow();
}

bool QtFlowBinding::windowJustLeft() const {
    return lastLeft_ && firstPaint_.now() - *lastLeft_ < timing::kFocusPassedOnMs;
}

bool QtFlowBinding::windowManagerMinimizedOne() const {
    if (!onX11()) return false;
    return std::any_of(windows_.begin(), windows_.end(),
                       [](QWidget* w) { return w && w->isVisible() && x11::iconic(w); });
}

void QtFlowBinding::stopEventLoop() {
    // Queued behind the events already waiting, so they are handled first.
    QMetaObject::invokeMethod(QCoreApplication::instance(), [] { QCoreApplication::exit(0); },
                              Qt::QueuedConnection);
}

void QtFlowBinding::terminateProcess() {
    // At once, from inside a button's handler: std::exit would run static
    // destructors while the toolkit, its reader thread and the bridge to
    // screen readers still live. The quiz keeps nothing to save; what it
    // has written goes out first.
    std::fflush(nullptr);
    std::_Exit(0);
}

void QtFlowBinding::applicationStateChanged(Qt::ApplicationState state) {
    if (state != Qt::ApplicationActive) inFront_ = false;
}

bool QtFlowBinding::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (type != QEvent::Close && type != QEvent::WindowActivate && type != QEvent::WindowStateChange &&
        type != QEvent::Resize)
        return false;
    const QVariant index = watched->property("rebusWindow");
    if (!flow_ || !index.isValid()) return false;
    const auto id = static_cast<WindowId>(index.toInt());
    auto* window = static_cast<QWidget*>(watched);
    switch (type) {
    case QEvent::WindowActivate:
        if (pending_ == id) pending_.reset();
        inFront_ = true;
        lastActive_ = window;
        flow_->activated(id);
        return false;
    case QEvent::Resize:
        if (onWayland()) resizedByCompositor(id);
        return false;
    case QEvent::WindowStateChange: {
        const bool was = static_cast<QWindowStateChangeEvent*>(event)->oldState() & Qt::WindowMinimized;
        const bool now = window->windowState() & Qt::WindowMinimized;
        // A window rolled up into its title bar is not minimised, whatever
        // the toolkit makes of it.
        if (!was && now && flow_->visible(id) && minimizeProgram_ && !(onX11() && x11::shaded(window))) {
            // The player minimised the window they were working in; the
            // window manager may already have passed the focus to another
            // of ours. The program comes back with this one in front.
            flow_->activated(id);
            minimizeProgram_();
        }
        return false;
    }
    default:
        // The flow decides what a close request does; the toolkit does nothing.
        event->ignore();
        flow_->closeRequested(id);
        return true;
    }
}

}  // namespace rebus
