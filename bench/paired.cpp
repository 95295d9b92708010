// SPDX-License-Identifier: GPL-3.0-or-later
// paired: whole processes against a floor, measured in the same run.
//
//   paired [-n RUNS] [-w WARMUP] [-s FILE] [-p PREP] [-q] FLOOR ARGS... [::: CMD ARGS...]...
//
// Runs the floor and every command RUNS times, interleaved: each round runs all of
// them once, in forward order on even rounds and in reverse order on odd ones, so
// that a busy machine weighs on every side alike. WARMUP untimed rounds come first
// (default 1). Every process starts with standard input and standard output on
// /dev/null (standard error is kept); each is started with posix_spawn, its wall
// time taken from before the spawn to the end of wait4, its CPU time (user +
// system) and its peak resident memory (ru_maxrss) from wait4. A process that ends
// other than with status 0 stops the run. As in the shell, NAME=VALUE words before
// a side's program set those variables for its processes alone; -q puts every
// process's standard error on /dev/null too.
//
// -p PREP runs `/bin/sh -c PREP` before every timed process, untimed (to restore a
// file that a command changes, say). -s FILE also prints each peak against the
// size of FILE.
//
// Prints, for each side, the median (min..max) of each figure, then each command's
// ratio of medians against the floor's.
#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <spawn.h>
#include <string>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char **environ;

namespace {

struct Side {
    std::vector<char *> env; // the environment, with the side's own variables
    std::vector<char *> argv;
    std::string name;
    std::vector<double> wallMs;
    std::vector<double> cpuMs;
    std::vector<double> peakKiB;
};

[[noreturn]] void usage()
{
    std::fprintf(stderr,
                 "usage: paired [-n RUNS] [-w WARMUP] [-s FILE] [-p PREP] [-q] FLOOR ARGS... [::: CMD ARGS...]...\n");
    std::exit(2);
}

struct Sample {
    double wallMs;
    double cpuMs;
    double peakKiB;
};

bool quiet = false;

Sample runOnce(char *const argv[], char *const env[])
{
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    if (quiet) {
        posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    }
    const auto start = std::chrono::steady_clock::now();
    pid_t pid;
    const int error = posix_spawnp(&pid, argv[0], &actions, nullptr, argv, env);
    posix_spawn_file_actions_destroy(&actions);
    if (error != 0) {
        std::fprintf(stderr, "paired: %s: %s\n", argv[0], std::strerror(error));
        std::exit(1);
    }
    int status = 0;
    rusage usage{};
    while (wait4(pid, &status, 0, &usage) < 0) {
        if (errno != EINTR) {
            std::perror("paired: wait4");
            std::exit(1);
        }
    }
    const std::chrono::duration<double, std::milli> wall = std::chrono::steady_clock::now() - start;
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::string command;
        for (char *const *a = argv; *a; ++a) {
            if (!command.empty()) {
                command += ' ';
            }
            command += *a;
        }
        std::fprintf(stderr, "paired: failed (status %d): %s\n", status, command.c_str());
        std::exit(1);
    }
    const auto ms = [](const timeval &t) { return double(t.tv_sec) * 1e3 + double(t.tv_usec) / 1e3; };
    return {wall.count(), ms(usage.ru_utime) + ms(usage.ru_stime), double(usage.ru_maxrss)};
}

void prepare(const char *prep)
{
    if (prep && std::system(prep) != 0) {
        std::fprintf(stderr, "paired: preparation failed: %s\n", prep);
        std::exit(1);
    }
}

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

// "median (min..max)", with digits after the point.
std::string stats(const std::vector<double> &v, int digits)
{
    char out[128];
    std::snprintf(out, sizeof out, "%.*f (%.*f..%.*f)", digits, median(v), digits,
                  *std::min_element(v.begin(), v.end()), digits, *std::max_element(v.begin(), v.end()));
    return out;
}

} // namespace

int main(int argc, char *argv[])
{
    int runs = 21;
    int warmup = 1;
    const char *sizeOf = nullptr;
    const char *prep = nullptr;
    int opt;
    while ((opt = getopt(argc, argv, "+n:w:s:p:q")) != -1) {
        switch (opt) {
        case 'n':
            runs = std::atoi(optarg);
            break;
        case 'w':
            warmup = std::atoi(optarg);
            break;
        case 's':
            sizeOf = optarg;
            break;
        case 'p':
            prep = optarg;
            break;
        case 'q':
            quiet = true;
            break;
        default:
            usage();
        }
    }
    if (optind >= argc || runs < 1) {
        usage();
    }
    std::vector<Side> sides(1);
    for (int i = optind; i < argc; ++i) {
        if (std::strcmp(argv[i], ":::") == 0) {
            sides.emplace_back();
            continue;
        }
        const char *equals = std::strchr(argv[i], '=');
        if (sides.back().argv.empty() && equals && equals != argv[i]) {
            // NAME=VALUE: set for this side; an inherited NAME goes.
            const std::string name(argv[i], size_t(equals - argv[i]) + 1);
            std::vector<char *> &env = sides.back().env;
            if (env.empty()) {
                for (char **e = environ; *e; ++e) {
                    env.push_back(*e);
                }
            }
            std::erase_if(env, [&](const char *e) { return std::strncmp(e, name.c_str(), name.size()) == 0; });
            env.push_back(argv[i]);
        } else {
            sides.back().argv.push_back(argv[i]);
        }
        // Short names: the last part of every path.
        const char *slash = std::strrchr(argv[i], '/');
        if (!sides.back().name.empty()) {
            sides.back().name += ' ';
        }
        sides.back().name += slash && slash[1] ? slash + 1 : argv[i];
    }
    for (Side &side : sides) {
        if (side.argv.empty()) {
            usage();
        }
        side.argv.push_back(nullptr);
        if (!side.env.empty()) {
            side.env.push_back(nullptr);
        }
    }
    for (int round = -warmup; round < runs; ++round) {
        for (size_t k = 0; k < sides.size(); ++k) {
            Side &side = sides[round % 2 == 0 ? k : sides.size() - 1 - k];
            prepare(prep);
            const Sample s = runOnce(side.argv.data(), side.env.empty() ? environ : side.env.data());
            if (round >= 0) {
                side.wallMs.push_back(s.wallMs);
                side.cpuMs.push_back(s.cpuMs);
                side.peakKiB.push_back(s.peakKiB);
            }
        }
    }
    double fileKiB = 0;
    if (sizeOf) {
        struct stat st;
        if (::stat(sizeOf, &st) != 0) {
            std::perror(sizeOf);
            return 1;
        }
        fileKiB = double(st.st_size) / 1024;
    }
    std::printf("medians (min..max) of %d interleaved runs\n", runs);
    for (size_t k = 0; k < sides.size(); ++k) {
        const Side &side = sides[k];
        std::printf("%-5s %s\n", k == 0 ? "floor" : "cmd", side.name.c_str());
        std::printf("      wall ms %s, CPU ms %s, peak KiB %s\n", stats(side.wallMs, 3).c_str(),
                    stats(side.cpuMs, 3).c_str(), stats(side.peakKiB, 0).c_str());
    }
    const Side &floor = sides.front();
    for (size_t k = 1; k < sides.size(); ++k) {
        const Side &side = sides[k];
        std::printf("ratio %s / floor: wall %.2f, CPU %.2f, peak %.2f", side.name.c_str(),
                    median(side.wallMs) / median(floor.wallMs), median(side.cpuMs) / median(floor.cpuMs),
                    median(side.peakKiB) / median(floor.peakKiB));
        if (sizeOf) {
            std::printf(", peak / file %.2f", median(side.peakKiB) / fileKiB);
        }
        std::printf("\n");
    }
    if (sizeOf) {
        std::printf("floor peak / file %.2f (file %.0f KiB)\n", median(floor.peakKiB) / fileKiB, fileKiB);
    }
    return 0;
}
