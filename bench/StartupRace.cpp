// Whole-process start-up, timed from outside on an X display: from just
// before the program is started until its first top-level window bearing a
// given title exists on the display (for rebus the task-bar entry, which is
// created after all nine windows are built, right before the event loop
// starts). Programs are started in turns, so all see the same machine.
//
//   startup_race RUNS [--decode-shim SHIM] TITLE PROGRAM TITLE PROGRAM...
//
// The first program is the one measured, the others its comparisons. With
// SHIM, the first program is started once more with that library preloaded,
// and the lines it writes are counted: the pictures it decoded before its
// entry appeared. Prints one JSON object, the runs by title. Needs $DISPLAY.
#include <xcb/xcb.h>

#include <algorithm>
#include <fcntl.h>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

struct Display {
    xcb_connection_t* c = nullptr;
    xcb_window_t root = 0;
    xcb_atom_t netWmName = 0;
};

xcb_atom_t atom(xcb_connection_t* c, const char* name)
{
    auto* r = xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, std::strlen(name), name), nullptr);
    const xcb_atom_t a = r ? r->atom : 0;
    std::free(r);
    return a;
}

bool titled(const Display& d, xcb_window_t w, const std::string& title)
{
    for (xcb_atom_t property : {xcb_atom_t(XCB_ATOM_WM_NAME), d.netWmName}) {
        auto* r = xcb_get_property_reply(d.c, xcb_get_property(d.c, 0, w, property, XCB_GET_PROPERTY_TYPE_ANY, 0, 256),
                                         nullptr);
        if (!r) continue;
        const std::string value(static_cast<const char*>(xcb_get_property_value(r)),
                                std::size_t(xcb_get_property_value_length(r)));
        std::free(r);
        if (value == title) return true;
    }
    return false;
}

// Starts the program and waits for its window; returns milliseconds, or a
// negative number when the window did not come within the limit.
double race(const Display& d, const std::string& title, const char* program, const char* preload, int stderrFd)
{
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e)
        if (std::strncmp(*e, "LD_PRELOAD=", 11) != 0) env.emplace_back(*e);
    if (preload) env.push_back(std::string("LD_PRELOAD=") + preload);
    std::vector<char*> envp;
    for (auto& e : env) envp.push_back(e.data());
    envp.push_back(nullptr);
    char* argv[] = {const_cast<char*>(program), nullptr};

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    if (stderrFd >= 0)
        posix_spawn_file_actions_adddup2(&actions, stderrFd, 2);
    else
        posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);

    const auto start = Clock::now();
    pid_t pid = -1;
    if (posix_spawn(&pid, program, &actions, nullptr, argv, envp.data()) != 0) {
        posix_spawn_file_actions_destroy(&actions);
        return -1;
    }
    posix_spawn_file_actions_destroy(&actions);

    double ms = -1;
    const auto limit = start + std::chrono::seconds(30);
    pollfd pfd{xcb_get_file_descriptor(d.c), POLLIN, 0};
    while (ms < 0 && Clock::now() < limit) {
        while (xcb_generic_event_t* e = xcb_poll_for_event(d.c)) {
            const auto type = e->response_type & 0x7f;
            xcb_window_t w = 0;
            if (type == XCB_CREATE_NOTIFY) {
                w = reinterpret_cast<xcb_create_notify_event_t*>(e)->window;
                const std::uint32_t mask = XCB_EVENT_MASK_PROPERTY_CHANGE;
                xcb_change_window_attributes(d.c, w, XCB_CW_EVENT_MASK, &mask);
            } else if (type == XCB_PROPERTY_NOTIFY) {
                w = reinterpret_cast<xcb_property_notify_event_t*>(e)->window;
            }
            std::free(e);
            // The title may have been set before we listened: ask for it.
            if (w && ms < 0 && titled(d, w, title))
                ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
        }
        if (ms < 0) poll(&pfd, 1, 100);
    }
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
    // Let the server clean up the dead client's windows before the next turn.
    usleep(150 * 1000);
    while (xcb_generic_event_t* e = xcb_poll_for_event(d.c)) std::free(e);
    return ms;
}

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? -1 : v.size() % 2 ? v[v.size() / 2] : (v[v.size() / 2 - 1] + v[v.size() / 2]) / 2;
}

void printRuns(const char* key, const std::vector<double>& v)
{
    std::printf("\"%s\": {\"median_ms\": %.2f, \"min_ms\": %.2f, \"runs_ms\": [", key, median(v),
                v.empty() ? -1.0 : *std::min_element(v.begin(), v.end()));
    for (std::size_t i = 0; i < v.size(); ++i) std::printf("%s%.2f", i ? ", " : "", v[i]);
    std::printf("]}");
}

}  // namespace

int main(int argc, char** argv)
{
    std::vector<char*> args(argv + 1, argv + argc);
    const char* shim = nullptr;
    if (args.size() > 2 && std::strcmp(args[1], "--decode-shim") == 0) {
        shim = args[2];
        args.erase(args.begin() + 1, args.begin() + 3);
    }
    if (args.size() < 5 || args.size() % 2 == 0) {
        std::fprintf(stderr, "usage: %s RUNS [--decode-shim SHIM] TITLE PROGRAM TITLE PROGRAM...\n", argv[0]);
        return 2;
    }
    const int runs = std::atoi(args[0]);
    struct Program {
        const char* title;
        const char* path;
        std::vector<double> ms;
    };
    std::vector<Program> programs;
    for (std::size_t i = 1; i + 1 < args.size(); i += 2) programs.push_back({args[i], args[i + 1], {}});

    Display d;
    int screen = 0;
    d.c = xcb_connect(nullptr, &screen);
    if (xcb_connection_has_error(d.c)) {
        std::fprintf(stderr, "startup_race: no X display\n");
        return 2;
    }
    d.root = xcb_setup_roots_iterator(xcb_get_setup(d.c)).data->root;
    d.netWmName = atom(d.c, "_NET_WM_NAME");
    const std::uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(d.c, d.root, XCB_CW_EVENT_MASK, &mask);
    xcb_flush(d.c);

    // One untimed turn each first, so that all start from a warm file cache.
    for (const Program& p : programs) race(d, p.title, p.path, nullptr, -1);
    int failures = 0;
    for (int i = 0; i < runs; ++i)
        for (Program& p : programs) {
            const double t = race(d, p.title, p.path, nullptr, -1);
            t >= 0 ? p.ms.push_back(t) : void(++failures);
        }

    long decodes = -1;
    if (shim) {
        char path[] = "/tmp/startup-race-XXXXXX";
        const int fd = mkstemp(path);
        if (fd >= 0) {
            unlink(path);
            if (race(d, programs[0].title, programs[0].path, shim, fd) >= 0) {
                decodes = 0;
                lseek(fd, 0, SEEK_SET);
                std::string text;
                char buf[4096];
                for (ssize_t n; (n = read(fd, buf, sizeof buf)) > 0;) text.append(buf, std::size_t(n));
                for (std::size_t at = 0; (at = text.find("bench: jpeg_start_decompress", at)) != std::string::npos; ++at)
                    ++decodes;
            }
            close(fd);
        }
    }

    std::printf("{\"programs\": {");
    for (std::size_t i = 0; i < programs.size(); ++i) {
        std::printf("%s", i ? ", " : "");
        printRuns(programs[i].title, programs[i].ms);
    }
    std::printf("}, \"failures\": %d, \"decodes_at_start\": %ld}\n", failures, decodes);
    xcb_disconnect(d.c);
    return failures ? 1 : 0;
}
