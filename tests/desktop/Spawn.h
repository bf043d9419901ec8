#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <sys/types.h>
#include <vector>

namespace rebus::desktop {

using Argv = std::vector<std::string>;
using Env = std::vector<std::string>;  // "NAME=value" entries

// Redirections of a child's standard streams; an empty path is /dev/null.
struct Streams {
    std::string out;
    std::string err;
    // A pipe end that the child gets as this descriptor number (-1: none).
    int passFd = -1;
    int passAs = -1;
};

// A child process in a process group of its own. It dies with the test
// process, and its whole group is killed when the object goes away.
class Child {
public:
    Child() = default;
    Child(const Argv& argv, const Env& env, const Streams& streams);
    Child(Child&& other) noexcept;
    Child& operator=(Child&& other) noexcept;
    Child(const Child&) = delete;
    Child& operator=(const Child&) = delete;
    ~Child();

    pid_t pid() const { return pid_; }
    bool running();
    // Waits up to `limit` for the child to end; its exit status (as from
    // waitpid) or nothing if it is still running.
    std::optional<int> waitExit(std::chrono::milliseconds limit);
    // Asks the child alone to end (SIGTERM, as a system shutting down does)
    // and waits up to `limit`; as waitExit.
    std::optional<int> terminate(std::chrono::milliseconds limit);
    // SIGTERM to the group, then SIGKILL if it lingers; reaps the child.
    void killGroup();

private:
    pid_t pid_ = -1;
    std::optional<int> status_;
};

struct ToolResult {
    int exitCode = -1;  // -1: did not end normally or timed out
    std::string out;
};

// Runs a short-lived tool and collects its standard output; kills it when it
// has not finished within `limit`.
ToolResult runTool(const Argv& argv, const Env& env, std::chrono::milliseconds limit = std::chrono::seconds(20));

// The current environment with the given entries replaced or added and the
// named variables removed.
Env environmentWith(const Env& set, const std::vector<std::string>& unset = {});

}  // namespace rebus::desktop
