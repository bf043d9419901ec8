#pragma once

#include <QtGlobal>
#include <memory>
#include <string>

namespace rebus {

class QuizApplication;

// Makes the application on the platform chosen or asked for; where that
// platform cannot start, has no screen or cannot paint the quiz (an X display
// of fewer than 16 bits), ends the process with the program's own line and
// exit code 1 (see PlatformStart).
std::unique_ptr<QuizApplication> startApplication(int& argc, char** argv);

// Stands around the making of the application, where the toolkit starts the
// platform the player asked for (QT_QPA_PLATFORM). A platform that cannot
// start (no such plugin, no device to draw on) makes the toolkit abort with
// lines of its own; here it ends with the program's own line and exit code 1.
// What the toolkit says while a platform starts well is held back and handed
// on once it has started, so that nothing of it is lost.
class PlatformStart {
public:
    PlatformStart();
    ~PlatformStart();
    PlatformStart(const PlatformStart&) = delete;
    PlatformStart& operator=(const PlatformStart&) = delete;

    // The platform started but is of no use (it has no screen): the program's
    // own line, and the toolkit's held-back words are dropped.
    [[noreturn]] void unusable(const char* why);

    // The program's own line for a toolkit's fatal message while starting.
    static std::string lineForFatal(const char* asked, const std::string& message);

private:
    QtMessageHandler previous_;
};

}  // namespace rebus
