#include "flow/InputGuard.h"

#include <algorithm>
#include <cmath>

#include "flow/Timings.h"

namespace rebus {

namespace {

constexpr GuardVerdict kPass{};
constexpr GuardVerdict kWithhold{.withhold = true};

}  // namespace

InputGuard::InputGuard(GuardScreen screen, Burst burst) : screen_(std::move(screen)), burst_(burst) {}

GuardVerdict InputGuard::handle(const GuardEvent& event) {
    return std::visit([this](const auto& e) { return on(e); }, event);
}

bool InputGuard::held(ScreenWindow window) {
    if (screen_.retiring && screen_.retiring(window)) return true;
    std::erase_if(shownByInput_, [this](ScreenWindow w) {
        if (!screen_.visible(w)) return true;
        const std::optional<std::int64_t> painted = screen_.paintedAt(w);
        return !screen_.awaitingPaint(w) && (!painted || screen_.now() - *painted >= timing::kReactionMs);
    });
    return std::find(shownByInput_.begin(), shownByInput_.end(), window) != shownByInput_.end();
}

GuardVerdict InputGuard::noteInput(std::optional<guard::Key> down) {
    keyDownWhileHandled_ = down;
    if (handlingInput_) return kPass;
    handlingInput_ = true;
    return {.awaitHandled = true};
}

namespace {

// The same key on the keyboard: Enter and the keypad's Enter are two.
bool sameKey(const guard::Key& a, const guard::Key& b) {
    if (a.scanCode != 0 && b.scanCode != 0) return a.scanCode == b.scanCode;
    return a.key == b.key;
}

}  // namespace

bool InputGuard::holdsBack(const guard::Key& key) const { return heldKey_ && sameKey(*heldKey_, key); }

bool InputGuard::inBurst(const guard::Press& press) const {
    if (burstWindow_ != press.window) return false;
    return press.stamp - burstStamp_ <= burst_.intervalMs &&
           std::hypot(press.x - burstX_, press.y - burstY_) <= burst_.distance;
}

GuardVerdict InputGuard::on(const guard::Shown& e) {
    // Shown while a click or a key is being handled: the handlers run while
    // the release (or the key) is delivered. A key still down would go on
    // into the new window.
    if (handlingInput_ && !e.transient) {
        shownByInput_.push_back(e.window);
        if (keyDownWhileHandled_) heldKey_ = keyDownWhileHandled_;
    }
    return kPass;
}

GuardVerdict InputGuard::on(const guard::KeyPress& e) {
    if (holdsBack(e.key)) return kWithhold;
    // The keyboard is asked as a release is read, which on a busy machine
    // may be after the key was let go for good, with repeats still queued
    // behind that release: each repeat's press bears its release's stamp.
    if (letGo_ && e.stamp != 0 && letGo_->second != 0 && sameKey(letGo_->first, e.key) &&
        static_cast<std::int32_t>(e.stamp - letGo_->second) <= 0) {
        heldKey_ = e.key;
        return kWithhold;
    }
    letGo_.reset();
    if (held(e.window)) {
        heldKey_ = e.key;
        return kWithhold;
    }
    heldKey_.reset();
    return noteInput(e.key);
}

GuardVerdict InputGuard::on(const guard::KeyRelease& e) {
    if (holdsBack(e.key)) {
        const bool letGo = e.downNow ? !*e.downNow : !e.repeat;
        if (letGo) {
            heldKey_.reset();
            letGo_.emplace(e.key, e.stamp);
        }
        return kWithhold;
    }
    // A release that repeats is followed by the next press.
    return noteInput(e.repeat ? std::optional(e.key) : std::nullopt);
}

GuardVerdict InputGuard::on(const guard::Press& e) {
    const bool beginsBurst = held(e.window);
    if (beginsBurst || inBurst(e)) {
        if (beginsBurst) {
            burstWindow_ = e.window;
            burstX_ = e.x;
            burstY_ = e.y;
        }
        burstStamp_ = e.stamp;
        swallowRelease_ = true;
        return kWithhold;
    }
    burstWindow_.reset();
    return kPass;
}

GuardVerdict InputGuard::on(const guard::Release&) {
    if (swallowRelease_) {
        swallowRelease_ = false;
        return kWithhold;
    }
    return noteInput();
}

GuardVerdict InputGuard::on(const guard::Handled&) {
    handlingInput_ = false;
    keyDownWhileHandled_.reset();
    return kPass;
}

GuardVerdict InputGuard::on(const guard::Gone& e) {
    std::erase(shownByInput_, e.window);
    if (burstWindow_ == e.window) burstWindow_.reset();
    return kPass;
}

}  // namespace rebus
