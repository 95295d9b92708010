// SPDX-License-Identifier: GPL-3.0-or-later
// startup_probe PROGRAM [ARGS...]: starts PROGRAM on $DISPLAY (an X server without a
// window manager, such as Xvfb) and prints the milliseconds from its exec to the
// mapping of its first top-level window, and its peak memory until then, in KiB.
#include <X11/Xlib.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

int main(int argc, char *argv[])
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: startup_probe PROGRAM [ARGS...]\n");
        return 2;
    }
    Display *display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "startup_probe: no X display\n");
        return 2;
    }
    XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
    XSync(display, False);

    const auto start = std::chrono::steady_clock::now();
    const pid_t child = fork();
    if (child == 0) {
        execvp(argv[1], argv + 1);
        _exit(127);
    }
    XEvent event;
    do {
        XNextEvent(display, &event);
    } while (event.type != MapNotify);
    const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - start;

    kill(child, SIGTERM);
    int status = 0;
    rusage usage{};
    wait4(child, &status, 0, &usage);
    std::printf("ms %.1f peak_kib %ld\n", took.count(), usage.ru_maxrss);
    XCloseDisplay(display);
    return 0;
}
