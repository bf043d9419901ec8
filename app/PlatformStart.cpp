#include "app/PlatformStart.h"

#include <QGuiApplication>
#include <QScreen>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <unistd.h>
#include <vector>

#include "app/QuizApplication.h"

namespace rebus {

namespace {

// The context's strings may not outlive the call: the category is copied.
struct Held {
    QtMsgType type;
    QByteArray category;
    QString text;
};

std::mutex heldLock;
std::vector<Held> held;

const char* asked() {
    const char* name = std::getenv("QT_QPA_PLATFORM");
    return name && *name ? name : "the toolkit's choice";
}

[[noreturn]] void endWith(const std::string& line) {
    std::fputs(line.c_str(), stderr);
    std::fflush(nullptr);
    // The toolkit is half made: nothing of it may run again.
    ::_exit(1);
}

void holdBack(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (type == QtFatalMsg) endWith(PlatformStart::lineForFatal(asked(), text.toStdString()));
    const std::lock_guard lock(heldLock);
    held.push_back({type, QByteArray(context.category), text});
}

}  // namespace

std::string PlatformStart::lineForFatal(const char* platform, const std::string& message) {
    // The toolkit's own closing words advise reinstalling, which would not help.
    const bool generic = message.find("no Qt platform plugin could be initialized") != std::string::npos;
    const std::string reason = generic ? "no such platform here" : message.substr(0, message.find('\n'));
    return std::string("rebus: the platform asked for cannot start (QT_QPA_PLATFORM=") + platform + "): " + reason +
           "\n";
}

PlatformStart::PlatformStart() : previous_(qInstallMessageHandler(holdBack)) {}

PlatformStart::~PlatformStart() {
    qInstallMessageHandler(previous_);
    std::vector<Held> words;
    {
        const std::lock_guard lock(heldLock);
        words.swap(held);
    }
    for (const Held& w : words) {
        const QMessageLogContext context(nullptr, 0, nullptr, w.category.constData());
        if (previous_)
            previous_(w.type, context, w.text);
        else
            std::fprintf(stderr, "%s\n", qPrintable(w.text));
    }
}

void PlatformStart::unusable(const char* why) {
    endWith(std::string("rebus: the platform asked for (QT_QPA_PLATFORM=") + asked() + ") " + why + "\n");
}

std::unique_ptr<QuizApplication> startApplication(int& argc, char** argv) {
    PlatformStart start;
    auto app = std::make_unique<QuizApplication>(argc, argv);
    if (!QGuiApplication::primaryScreen()) start.unusable("has no screen to show the quiz on");
    // Qt paints on no visual of fewer than 16 bits: its windows would stay
    // black. Nothing is mapped yet.
    if (QGuiApplication::platformName() == QLatin1String("xcb") && QGuiApplication::primaryScreen()->depth() < 16)
        endWith("rebus: the X display offers no true-colour visual of 16 bits or more to paint the quiz on\n");
    return app;
}

}  // namespace rebus
