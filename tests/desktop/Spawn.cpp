/*
 * Starts programs by fork and exec, each in a process group of its own so that its descendants can
 * be signalled with it. Child keeps a long-running program and ends its group on destruction;
 * runTool() runs one to its end or a time limit and collects its standard output. Both go through
 * spawn(), which prepares everything that allocates before the fork.
 */
#include "Spawn.h"

#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

extern char** environ;

namespace rebus::desktop {

namespace {

using Clock = std::chrono::steady_clock;

// The pointers borrow from the strings, which must outlive the result unchanged; exec needs the
// closing null.
std::vector<char*> pointers(const std::vector<std::string>& strings) {
    std::vector<char*> p;
    for (const std::string& s : strings) p.push_back(const_cast<char*>(s.c_str()));
    p.push_back(nullptr);
    return p;
}

// Only async-signal-safe calls between fork and exec.
[[noreturn]] void becomeChild(pid_t parent, const std::vector<char*>& argv, const std::vector<char*>& envp,
                              int outFd, int errFd, int passFd, int passAs) {
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    // Had the parent died before prctl took effect, no death signal would come; the changed parent
    // id shows it.
    if (getppid() != parent) _exit(127);
    setpgid(0, 0);
    const int devNull = open("/dev/null", O_RDWR);
    dup2(devNull, STDIN_FILENO);
    dup2(outFd >= 0 ? outFd : devNull, STDOUT_FILENO);
    dup2(errFd >= 0 ? errFd : devNull, STDERR_FILENO);
    if (passFd >= 0) {
        // dup2 onto the same number does nothing and would leave close-on-exec set, so the flag is
        // cleared by hand. In the other branch the copy starts without it.
        if (passFd == passAs)
            fcntl(passFd, F_SETFD, 0);
        else
            dup2(passFd, passAs);
    }
    execvpe(argv[0], argv.data(), envp.data());
    // Reached only when exec fails. _exit skips the exit handlers and buffered output copied from
    // the parent.
    _exit(127);
}

pid_t spawn(const Argv& argv, const Env& env, int outFd, int errFd, int passFd = -1, int passAs = -1) {
    const std::vector<char*> a = pointers(argv);
    const std::vector<char*> e = pointers(env);
    const pid_t parent = getpid();
    const pid_t pid = fork();
    if (pid == 0) becomeChild(parent, a, e, outFd, errFd, passFd, passAs);
    if (pid > 0) setpgid(pid, pid);  // no race with a kill of the group
    return pid;
}

// With -1, for an empty path or a failed open, the child's stream goes to /dev/null.
int openForWriting(const std::string& path) {
    if (path.empty()) return -1;
    return open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
}

}  // namespace

Child::Child(const Argv& argv, const Env& env, const Streams& streams) {
    const int out = openForWriting(streams.out);
    const int err = openForWriting(streams.err);
    pid_ = spawn(argv, env, out, err, streams.passFd, streams.passAs);
    if (out >= 0) close(out);
    if (err >= 0) close(err);
}

// The source's pid_ becomes -1, so its destructor signals nothing and the group has one owner.
Child::Child(Child&& other) noexcept : pid_(other.pid_), status_(other.status_) { other.pid_ = -1; }

Child& Child::operator=(Child&& other) noexcept {
    if (this != &other) {
        killGroup();
        pid_ = other.pid_;
        status_ = other.status_;
        other.pid_ = -1;
    }
    return *this;
}

Child::~Child() { killGroup(); }

// Signals the leader alone; the rest of the group is left to killGroup().
std::optional<int> Child::terminate(std::chrono::milliseconds limit) {
    if (pid_ > 0 && !status_) kill(pid_, SIGTERM);
    return waitExit(limit);
}

bool Child::running() { return pid_ > 0 && !waitExit(std::chrono::milliseconds(0)); }

// Gives the raw wait status, not the exit code: exit(1) reads as 256. It is stored because a
// process can be reaped only once. A limit of 0 still looks once, which running() uses; nullopt
// means still running or not waitable.
std::optional<int> Child::waitExit(std::chrono::milliseconds limit) {
    if (status_) return status_;
    if (pid_ <= 0) return std::nullopt;
    const auto end = Clock::now() + limit;
    for (;;) {
        int status = 0;
        const pid_t r = waitpid(pid_, &status, WNOHANG);
        if (r == pid_) {
            status_ = status;
            return status_;
        }
        if (r < 0 && errno != EINTR) return std::nullopt;
        if (Clock::now() >= end) return std::nullopt;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
}

void Child::killGroup() {
    if (pid_ <= 0) return;
    // The group may outlive its leader (a child of the child), so it is
    // signalled whether or not the leader has already ended.
    kill(-pid_, SIGTERM);
    // Only the leader is waited for. If it has already ended, this returns at once and the last
    // SIGKILL below follows for whatever is left of the group.
    if (!waitExit(std::chrono::seconds(5))) {
        kill(-pid_, SIGKILL);
        waitExit(std::chrono::seconds(10));
    }
    kill(-pid_, SIGKILL);
    pid_ = -1;
}

// exitCode is set only when the tool exits by itself in time; after a timeout, out keeps what was
// read so far.
ToolResult runTool(const Argv& argv, const Env& env, std::chrono::milliseconds limit) {
    ToolResult result;
    int fds[2];
    if (pipe2(fds, O_CLOEXEC) != 0) return result;
    const pid_t pid = spawn(argv, env, fds[1], -1);
    // While the parent held this end open, read() would never report the end of the output.
    close(fds[1]);
    if (pid < 0) {
        close(fds[0]);
        return result;
    }
    const auto end = Clock::now() + limit;
    bool timedOut = false;
    char buffer[4096];
    for (;;) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - Clock::now()).count();
        if (left <= 0) {
            timedOut = true;
            break;
        }
        pollfd p{fds[0], POLLIN, 0};
        const int ready = poll(&p, 1, int(left));
        if (ready < 0 && errno == EINTR) continue;
        // A poll that ran out of time goes back to the top, where the limit is checked.
        if (ready <= 0) continue;
        const ssize_t n = read(fds[0], buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        result.out.append(buffer, size_t(n));
    }
    close(fds[0]);
    if (timedOut) kill(-pid, SIGKILL);
    int status = 0;
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    if (!timedOut && WIFEXITED(status)) result.exitCode = WEXITSTATUS(status);
    return result;
}

// Whole names are compared: with "LANG=C" in set, an inherited "LANG=..." is dropped but
// "LANGUAGE=..." stays. Entries of set are added even if unset names them.
Env environmentWith(const Env& set, const std::vector<std::string>& unset) {
    Env env;
    auto overridden = [&](const std::string& entry) {
        const std::string name = entry.substr(0, entry.find('='));
        for (const std::string& s : set)
            if (s.substr(0, s.find('=')) == name) return true;
        for (const std::string& u : unset)
            if (u == name) return true;
        return false;
    };
    for (char** e = environ; *e; ++e)
        if (!overridden(*e)) env.emplace_back(*e);
    env.insert(env.end(), set.begin(), set.end());
    return env;
}

}  // namespace rebus::desktop
