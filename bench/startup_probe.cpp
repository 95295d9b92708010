// SPDX-License-Identifier: GPL-3.0-or-later
// startup_probe [--settle MS] PROGRAM [ARGS...]: starts PROGRAM on $DISPLAY (an X
// server without a window manager, such as Xvfb) and prints the milliseconds from
// its exec to the mapping of its first top-level window, the CPU time its threads
// had used by then (from schedstat, so that a busy machine weighs less on it), and
// its peak resident memory (VmHWM of its own address space) MS milliseconds later
// (default 300), once the window has had time to draw. Then it ends the program
// and waits for it.
#include "PeakMemory.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <poll.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using Clock = std::chrono::steady_clock;

// The CPU time all threads of pid have run, in milliseconds: the first field of
// each /proc/PID/task/TID/schedstat, in nanoseconds.
double cpuMs(pid_t pid)
{
    const std::string tasks = "/proc/" + std::to_string(pid) + "/task";
    DIR *dir = opendir(tasks.c_str());
    if (!dir) {
        return -1;
    }
    unsigned long long total = 0;
    while (const dirent *entry = readdir(dir)) {
        if (entry->d_name[0] == '.') {
            continue;
        }
        const std::string path = tasks + "/" + entry->d_name + "/schedstat";
        if (std::FILE *f = std::fopen(path.c_str(), "r")) {
            unsigned long long ns = 0;
            if (std::fscanf(f, "%llu", &ns) == 1) {
                total += ns;
            }
            std::fclose(f);
        }
    }
    closedir(dir);
    return double(total) / 1e6;
}

// The process that says it owns window, from _NET_WM_PID; 0 when it does not say.
pid_t ownerOf(Display *display, Window window)
{
    static const Atom netWmPid = XInternAtom(display, "_NET_WM_PID", False);
    Atom type = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char *data = nullptr;
    pid_t pid = 0;
    if (XGetWindowProperty(display, window, netWmPid, 0, 1, False, XA_CARDINAL, &type, &format, &count, &after, &data)
            == Success
        && data) {
        if (format == 32 && count == 1) {
            pid = pid_t(*reinterpret_cast<unsigned long *>(data));
        }
        XFree(data);
    }
    return pid;
}

// Ends child: SIGTERM, then SIGKILL if it has not gone within five seconds.
void endChild(pid_t child)
{
    kill(child, SIGTERM);
    for (int i = 0; i < 500; ++i) {
        if (waitpid(child, nullptr, WNOHANG) == child) {
            return;
        }
        usleep(10000);
    }
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
}

} // namespace

int main(int argc, char *argv[])
{
    int first = 1;
    int settleMs = 300;
    if (argc > 2 && std::strcmp(argv[1], "--settle") == 0) {
        settleMs = std::atoi(argv[2]);
        first = 3;
    }
    if (first >= argc) {
        std::fprintf(stderr, "usage: startup_probe [--settle MS] PROGRAM [ARGS...]\n");
        return 2;
    }
    Display *display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "startup_probe: no X display\n");
        return 2;
    }
    XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
    XSync(display, False);

    // Tells the parent whether exec failed: closed by a successful exec.
    int execPipe[2];
    if (pipe2(execPipe, O_CLOEXEC) != 0) {
        std::perror("startup_probe: pipe");
        return 2;
    }
    const auto start = Clock::now();
    const pid_t child = fork();
    if (child < 0) {
        std::perror("startup_probe: fork");
        return 2;
    }
    if (child == 0) {
        execvp(argv[first], argv + first);
        const int error = errno;
        (void)!write(execPipe[1], &error, sizeof error);
        _exit(127);
    }
    close(execPipe[1]);
    int execError = 0;
    if (read(execPipe[0], &execError, sizeof execError) == sizeof execError) {
        std::fprintf(stderr, "startup_probe: %s: %s\n", argv[first], std::strerror(execError));
        waitpid(child, nullptr, 0);
        return 2;
    }
    close(execPipe[0]);

    // Wait for the child's first top-level window, for at most 30 seconds.
    const auto deadline = start + std::chrono::seconds(30);
    Clock::time_point mapped;
    double cpu = -1;
    bool found = false;
    while (!found) {
        while (!found && XPending(display) > 0) {
            XEvent event;
            XNextEvent(display, &event);
            if (event.type == MapNotify && !event.xmap.override_redirect) {
                const auto when = Clock::now();
                if (ownerOf(display, event.xmap.window) == child) {
                    mapped = when;
                    cpu = cpuMs(child);
                    found = true;
                }
            }
        }
        if (found) {
            break;
        }
        if (waitpid(child, nullptr, WNOHANG) == child) {
            std::fprintf(stderr, "startup_probe: %s ended before showing a window\n", argv[first]);
            return 1;
        }
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
        if (left <= 0) {
            std::fprintf(stderr, "startup_probe: no window from %s within 30 s\n", argv[first]);
            endChild(child);
            return 1;
        }
        pollfd x{ConnectionNumber(display), POLLIN, 0};
        poll(&x, 1, int(std::min<long long>(left, 100)));
    }
    const std::chrono::duration<double, std::milli> took = mapped - start;

    usleep(useconds_t(settleMs) * 1000);
    const long peak = peakKiB("/proc/" + std::to_string(child) + "/status");
    endChild(child);
    XCloseDisplay(display);
    std::printf("ms %.1f cpu_ms %.1f peak_kib %ld\n", took.count(), cpu, peak);
    return peak > 0 ? 0 : 1;
}
