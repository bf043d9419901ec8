#include "app/TaskbarEntry.h"

#include <QCloseEvent>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QGuiApplication>
#include <QTimer>

#include "app/EntryX11Events.h"
#include "app/PointerPressWatch.h"
#include "app/QtFlowBinding.h"
#include "app/X11Focus.h"
#include "app/X11Window.h"
#include "flow/WindowFlow.h"

namespace rebus {

QString taskbarTitle(const QString& programPath) {
    const QString base = QFileInfo(programPath).fileName().section(u'.', 0, 0);
    if (base.isEmpty()) return base;
    return base.left(1).toUpper() + base.mid(1).toLower();
}

TaskbarEntry::TaskbarEntry(WindowFlow& flow, QtFlowBinding& binding, const QString& title, const QIcon& icon)
    : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint),
      flow_(flow),
      binding_(binding),
      onX11_(QGuiApplication::platformName() == QLatin1String("xcb")) {
    setWindowTitle(title);
    setWindowIcon(icon);
    setGeometry(0, 0, 1, 1);
    setAttribute(Qt::WA_ShowWithoutActivating);
}

TaskbarEntry::~TaskbarEntry() { binding_.onActiveWindowChanged({}); }

void TaskbarEntry::present() {
    if (QGuiApplication::platformName().startsWith(QLatin1String("wayland"))) {
        flow_.taskbarRestored();
        return;
    }
    const WindowManagerTraits traits = onX11_ ? traitsOf(x11::windowManagerName()) : WindowManagerTraits{};
    policy_ = std::make_unique<EntryPolicy>(uint32_t(winId()), traits, x11::ownWindow, [this] { return serverNow(); });
    if (onX11_) {
        input_ = std::make_unique<PointerPressWatch>([this](const EntryEvent& e) { deliver(e); });
        x11Events_ = std::make_unique<EntryX11Events>(
            this, [this](const EntryEvent& e) { return deliver(e); }, [this] { return policy_->awaitsIconic(); });
        binding_.onActiveWindowChanged([this](uint32_t active, uint32_t time) {
            deliver(entry::ActiveChanged{active, time, binding_.pendingActivation() || binding_.windowJustLeft()});
        });
    }
    deliver(entry::Presented{binding_.activeWindow(), onX11_});
}

ServerTime TaskbarEntry::serverNow() const {
    if (input_)
        if (const std::optional<ServerTime> now = input_->serverNow()) return *now;
    // Without a reading of the server's clock: a clock of the same pace.
    static const QElapsedTimer started = [] {
        QElapsedTimer t;
        t.start();
        return t;
    }();
    return ServerTime(started.elapsed());
}

void TaskbarEntry::minimizeProgram() {
    if (policy_ && policy_->standing() && !(windowState() & Qt::WindowMinimized)) showMinimized();
}

bool TaskbarEntry::deliver(const EntryEvent& event) {
    if (!policy_) return true;
    bool tell = true;
    for (const EntryAction& action : policy_->handle(event)) tell = carryOut(action) && tell;
    return tell;
}

bool TaskbarEntry::carryOut(const EntryAction& a) {
    using Do = EntryAction::Do;
    switch (a.what) {
    case Do::ShowMinimised:
        if (!onX11_) {
            showMinimized();
            break;
        }
        x11::makeShapeEmpty(this);
        showMinimized();
        // mutter takes the map request of a window that asks to start
        // minimised for a request to show it: it minimises the window as it
        // manages it and restores it at once. Asked to minimise it in the
        // same breath, right behind the map request, it minimises it again
        // before it ever shows it. Shown first, the window stays on the
        // screen however often it is asked again (mutter 43 counts it
        // minimised already). The others have minimised it by then, and the
        // request changes nothing.
        x11::requestIconic(this);
        break;
    case Do::GiveWay:
        binding_.onActiveWindowChanged({});
        x11Events_.reset();
        input_.reset();
        if (onX11_) x11::demandAttention(this, false);
        hide();
        if (noMinimisedWindows_) noMinimisedWindows_();
        break;
    case Do::AskAttention:
    case Do::StopAttention:
        if (onX11_) x11::demandAttention(this, a.what == Do::AskAttention);
        break;
    case Do::BeginRun: flow_.taskbarRestored(); break;
    case Do::MinimiseRun: flow_.taskbarMinimized(); break;
    case Do::AskToMinimise:
    case Do::MinimiseProgram:
        if (!(windowState() & Qt::WindowMinimized)) showMinimized();
        break;
    case Do::Wait: waitFor(a.due, a.ms); break;
    case Do::PassOn: flow_.taskbarActivated(); break;
    case Do::Leave:
    case Do::ActivateEntry:
        if (!x11::activate(a.window)) deliver(entry::ActivationRefused{a.window});
        break;
    case Do::FocusThrough:
        if (const auto pass = x11::passFocusThrough(uint32_t(winId()), a.window); pass && x11Events_)
            x11Events_->expectFocusPass(pass->first, pass->second);
        break;
    case Do::GiveFocus: x11::giveFocus(a.window, a.time); break;
    case Do::Activate: x11::activate(a.window); break;
    case Do::Withhold: return false;
    }
    return true;
}

void TaskbarEntry::waitFor(EntryAction::Due due, int ms) {
    QTimer::singleShot(ms, this, [this, due] {
        using Due = EntryAction::Due;
        switch (due) {
        case Due::AskAgain: deliver(entry::AskAgainDue{x11::iconic(this)}); break;
        case Due::GiveWay: deliver(entry::GiveWayDue{isVisible(), x11::iconic(this)}); break;
        case Due::Settle:
            deliver(entry::SettleDue{isActiveWindow(), bool(windowState() & Qt::WindowMinimized)});
            break;
        }
    });
}

void TaskbarEntry::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() != QEvent::WindowStateChange) return;
    const bool wasMinimized = static_cast<QWindowStateChangeEvent*>(event)->oldState() & Qt::WindowMinimized;
    const bool minimized = windowState() & Qt::WindowMinimized;
    if (wasMinimized && !minimized) {
        // The toolkit reports the state it read at a property's change,
        // which may be out of date by the time the report arrives.
        const bool stale = onX11_ && policy_ && policy_->standing() && x11::iconicAndHidden(this);
        if (policy_) deliver(entry::RestoreReported{stale});
        else flow_.taskbarRestored();
    }
    else if (!wasMinimized && minimized) {
        if (policy_) deliver(entry::MinimiseReported{});
        else flow_.taskbarMinimized();
    }
}

void TaskbarEntry::closeEvent(QCloseEvent* event) {
    event->ignore();
    flow_.taskbarCloseRequested();
}

bool TaskbarEntry::event(QEvent* event) {
    if (event->type() == QEvent::WindowActivate) activatedByDesktop();
    return QWidget::event(event);
}

void TaskbarEntry::activatedByDesktop() {
    if (!policy_) return;
    // What the display has told of presses and keys so far comes first: a
    // key's release told after the activation would go unseen.
    if (input_) input_->drain();
    entry::Activated a;
    a.minimised = windowState() & Qt::WindowMinimized;
    a.programInFront = binding_.programInFront();
    a.windowMinimised = a.programInFront && binding_.windowManagerMinimizedOne();
    a.programMoving = binding_.pendingActivation() || binding_.windowJustLeft();
    a.inputWatched = input_ && input_->watching();
    a.lastOther = binding_.lastOtherActive();
    deliver(a);
}

}  // namespace rebus
