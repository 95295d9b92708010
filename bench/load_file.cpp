// SPDX-License-Identifier: GPL-3.0-or-later
// load_file PATH: loads PATH as euro.cfg and prints the seconds it took and the
// peak memory the load added, in KiB.
#include "model/Config.h"

#include <chrono>
#include <cstdio>
#include <sys/resource.h>

using namespace vantrel;

static long peakKiB()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

int main(int argc, char *argv[])
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: load_file PATH\n");
        return 2;
    }
    const long before = peakKiB();
    const auto start = std::chrono::steady_clock::now();
    try {
        ReadConfig(argv[1], [] {});
    } catch (const IoError &e) {
        std::fprintf(stderr, "%s.\n", e.what());
        return 1;
    }
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
    std::printf("seconds %.4f grown_kib %ld\n", took.count(), peakKiB() - before);
    return 0;
}
