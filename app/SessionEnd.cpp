#include "app/SessionEnd.h"

#include <QCoreApplication>
#include <QEvent>
#include <QSocketNotifier>
#include <cerrno>
#include <csignal>
#include <sys/socket.h>
#include <unistd.h>

#include "flow/WindowFlow.h"

namespace rebus {

namespace {

// A signal handler may only write to a descriptor; the event loop reads the
// other end and ends the run from there, on the user-interface thread.
int signalPipe[2] = {-1, -1};

// The system's shutdown, the terminal going away, and Ctrl+C in it: each ends
// the run the same way, with exit code 0.
constexpr int kEndingSignals[] = {SIGTERM, SIGHUP, SIGINT};

void onSignal(int) {
    const int saved = errno;
    const char byte = 1;
    [[maybe_unused]] const ssize_t n = ::write(signalPipe[1], &byte, 1);
    errno = saved;
}

}  // namespace

SessionEnd::SessionEnd(WindowFlow& flow) : flow_(flow) {
    // The session manager's "die" reaches a Qt program as a Quit event.
    QCoreApplication::instance()->installEventFilter(this);

    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0, signalPipe) != 0) return;
    notifier_ = new QSocketNotifier(signalPipe[0], QSocketNotifier::Read, this);
    connect(notifier_, &QSocketNotifier::activated, this, [this] { signalArrived(); });
    struct sigaction action{};
    action.sa_handler = onSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (int sig : kEndingSignals) sigaction(sig, &action, nullptr);
}

SessionEnd::~SessionEnd() {
    for (int sig : kEndingSignals) std::signal(sig, SIG_DFL);
    for (int& fd : signalPipe) {
        if (fd >= 0) ::close(fd);
        fd = -1;
    }
}

bool SessionEnd::eventFilter(QObject* watched, QEvent* event) {
    if (watched != QCoreApplication::instance() || event->type() != QEvent::Quit) return false;
    flow_.sessionEnding();
    return true;
}

void SessionEnd::signalArrived() {
    char drain[64];
    while (::read(signalPipe[0], drain, sizeof drain) > 0) {
    }
    flow_.sessionEnding();
}

}  // namespace rebus
