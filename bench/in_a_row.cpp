// SPDX-License-Identifier: GPL-3.0-or-later
// in_a_row N PROGRAM ARGS...: runs PROGRAM N times in a row, each argument "%"
// replaced by the run's number (1 to N), and prints one line a run: its number,
// its wall time and its CPU time (user + system), in microseconds. Each process
// has /dev/null for standard input and output; its wall time is taken from before
// posix_spawn to the end of wait4, its CPU time from wait4. A process that fails
// stops the runs (exit 1).
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <spawn.h>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <vector>

extern char **environ;

int main(int argc, char **argv)
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: in_a_row N PROGRAM ARGS...\n");
        return 2;
    }
    const long runs = std::strtol(argv[1], nullptr, 10);
    for (long k = 1; k <= runs; ++k) {
        std::vector<std::string> words;
        for (int a = 2; a < argc; ++a) {
            words.push_back(std::strcmp(argv[a], "%") == 0 ? std::to_string(k) : std::string(argv[a]));
        }
        std::vector<char *> args;
        for (std::string &word : words) {
            args.push_back(word.data());
        }
        args.push_back(nullptr);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
        posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
        const auto start = std::chrono::steady_clock::now();
        pid_t pid = 0;
        const int error = posix_spawnp(&pid, args[0], &actions, nullptr, args.data(), environ);
        posix_spawn_file_actions_destroy(&actions);
        if (error != 0) {
            std::fprintf(stderr, "in_a_row: %s: %s\n", args[0], std::strerror(error));
            return 1;
        }
        int status = 0;
        struct rusage usage = {};
        if (wait4(pid, &status, 0, &usage) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            std::fprintf(stderr, "in_a_row: run %ld of %s failed\n", k, args[0]);
            return 1;
        }
        const auto wall =
            std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - start).count();
        const long long cpu = (usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1000000LL + usage.ru_utime.tv_usec
                              + usage.ru_stime.tv_usec;
        std::printf("%ld %lld %lld\n", k, static_cast<long long>(wall), cpu);
    }
    return 0;
}
