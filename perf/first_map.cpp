// SPDX-FileCopyrightText: 2026 The Vantorix developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Starts a program on an X display that no window manager holds and measures
// what it took to show its first window, in one line on standard output:
//   <CPU ns> <resident kB> at the first map, <CPU ns> <resident kB> once the first frame is drawn
//
// It stands in for the window manager: the program's request to map its
// window comes here first, so the program waits for the window to be shown
// while its CPU time and memory are read, and nothing it does after the map
// counts. Then the window is mapped, and once the program has drawn it and
// gone idle both are read again. The program then ends with SIGTERM (under
// Valgrind, its tool then writes its counts).
//   first_map [--stop-at-map] PROGRAM [ARGS...]
// --stop-at-map ends the program at the map instead.

#include <xcb/xcb.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <fstream>
#include <memory>
#include <poll.h>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

[[noreturn]] void fail(const char* what)
{
    std::fprintf(stderr, "first_map: %s\n", what);
    std::exit(2);
}

// CPU time of every thread still running in the process, in nanoseconds.
long long cpuNanoseconds(pid_t pid)
{
    const std::string tasks = "/proc/" + std::to_string(pid) + "/task";
    const std::unique_ptr<DIR, int (*)(DIR*)> dir(opendir(tasks.c_str()), closedir);
    if (!dir)
        return -1;
    long long total = 0;
    while (const dirent* entry = readdir(dir.get())) {
        if (entry->d_name[0] == '.')
            continue;
        std::ifstream stat(tasks + "/" + entry->d_name + "/schedstat");
        long long onCpu = 0;
        if (stat >> onCpu)
            total += onCpu;
    }
    return total;
}

long residentKilobytes(pid_t pid)
{
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmRSS:", 0) == 0)
            return std::strtol(line.c_str() + 6, nullptr, 10);
    return -1;
}

pid_t start(char* argv[])
{
    const pid_t pid = fork();
    if (pid < 0)
        fail("cannot fork");
    if (pid == 0) {
        const int null = open("/dev/null", O_WRONLY);
        dup2(null, STDOUT_FILENO);
        dup2(null, STDERR_FILENO);
        execvp(argv[0], argv);
        _exit(127);
    }
    return pid;
}

// Hands on what the program asks of its top-level windows until it asks to
// map one; returns that window.
xcb_window_t untilMapRequest(xcb_connection_t* connection, pid_t pid)
{
    const int fd = xcb_get_file_descriptor(connection);
    for (;;) {
        while (xcb_generic_event_t* event = xcb_poll_for_event(connection)) {
            const std::unique_ptr<xcb_generic_event_t, void (*)(void*)> owned(event, std::free);
            switch (event->response_type & 0x7f) {
            case XCB_MAP_REQUEST: return reinterpret_cast<xcb_map_request_event_t*>(event)->window;
            case XCB_CONFIGURE_REQUEST: {
                const auto* request = reinterpret_cast<xcb_configure_request_event_t*>(event);
                uint32_t values[7];
                int n = 0;
                const uint16_t mask = request->value_mask;
                if (mask & XCB_CONFIG_WINDOW_X)
                    values[n++] = static_cast<uint32_t>(request->x);
                if (mask & XCB_CONFIG_WINDOW_Y)
                    values[n++] = static_cast<uint32_t>(request->y);
                if (mask & XCB_CONFIG_WINDOW_WIDTH)
                    values[n++] = request->width;
                if (mask & XCB_CONFIG_WINDOW_HEIGHT)
                    values[n++] = request->height;
                if (mask & XCB_CONFIG_WINDOW_BORDER_WIDTH)
                    values[n++] = request->border_width;
                if (mask & XCB_CONFIG_WINDOW_SIBLING)
                    values[n++] = request->sibling;
                if (mask & XCB_CONFIG_WINDOW_STACK_MODE)
                    values[n++] = request->stack_mode;
                xcb_configure_window(connection, request->window, mask, values);
                xcb_flush(connection);
                break;
            }
            default: break;
            }
        }
        if (xcb_connection_has_error(connection))
            fail("lost the X connection");
        int status = 0;
        if (waitpid(pid, &status, WNOHANG) == pid)
            fail("the program ended before mapping a window");
        pollfd ready{fd, POLLIN, 0};
        poll(&ready, 1, 100);
    }
}

// True while every thread of the process sleeps: none runs or waits for a
// processor, which on a busy machine can take a while.
bool asleep(pid_t pid)
{
    const std::string tasks = "/proc/" + std::to_string(pid) + "/task";
    const std::unique_ptr<DIR, int (*)(DIR*)> dir(opendir(tasks.c_str()), closedir);
    if (!dir)
        return false;
    while (const dirent* entry = readdir(dir.get())) {
        if (entry->d_name[0] == '.')
            continue;
        std::ifstream stat(tasks + "/" + entry->d_name + "/stat");
        std::string line;
        std::getline(stat, line);
        const std::size_t end = line.rfind(')'); // the name in brackets may hold anything
        if (end == std::string::npos || end + 2 >= line.size() || line[end + 2] != 'S')
            return false;
    }
    return true;
}

// Waits until the program has slept, using no CPU, for a quarter of a
// second: it has drawn its first frame and waits for the player.
void untilIdle(pid_t pid)
{
    using namespace std::chrono_literals;
    long long last = cpuNanoseconds(pid);
    for (int quiet = 0, i = 0; quiet < 5 && i < 1200; ++i) {
        std::this_thread::sleep_for(50ms);
        const long long now = cpuNanoseconds(pid);
        quiet = now == last && asleep(pid) ? quiet + 1 : 0;
        last = now;
    }
}

} // namespace

int main(int argc, char* argv[])
{
    const bool stopAtMap = argc > 1 && std::strcmp(argv[1], "--stop-at-map") == 0;
    char** program = argv + 1 + (stopAtMap ? 1 : 0);
    if (!*program)
        fail("usage: first_map [--stop-at-map] PROGRAM [ARGS...]");

    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(connection))
        fail("cannot open the display");
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    const uint32_t redirect = XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT;
    if (xcb_generic_error_t* error = xcb_request_check(
            connection, xcb_change_window_attributes_checked(connection, root, XCB_CW_EVENT_MASK, &redirect))) {
        std::free(error);
        fail("another window manager holds the display");
    }

    const pid_t pid = start(program);
    const xcb_window_t window = untilMapRequest(connection, pid);
    const long long cpu = cpuNanoseconds(pid);
    const long atMap = residentKilobytes(pid);

    long long cpuDrawn = cpu;
    long drawn = atMap;
    if (!stopAtMap) {
        xcb_map_window(connection, window);
        // Once the server has answered, the window is mapped and the program
        // has been sent the events that make it draw.
        std::free(xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr));
        untilIdle(pid);
        cpuDrawn = cpuNanoseconds(pid);
        drawn = residentKilobytes(pid);
    }
    kill(pid, SIGTERM);
    int status = 0;
    waitpid(pid, &status, 0);
    xcb_disconnect(connection);
    std::printf("%lld %ld %lld %ld\n", cpu, atMap, cpuDrawn, drawn);
    return 0;
}
