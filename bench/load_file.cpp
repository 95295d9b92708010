// SPDX-License-Identifier: GPL-3.0-or-later
// load_file PATH: loads PATH as the window does (reads it into the model and
// stamps the bytes it read) and prints the seconds the load took and this process's peak
// resident memory (VmHWM) just before and just after it, in KiB. VmHWM belongs to
// the process's own address space, which exec starts afresh, so nothing of the
// shell or program that started it is counted.
#include "PeakMemory.h"
#include "model/Config.h"
#include "save/FileAccess.h"

#include <chrono>
#include <cstdio>
#include <cstring>

using namespace vantrel;

int main(int argc, char *argv[])
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: load_file PATH\n");
        return 2;
    }
    const long before = peakKiB();
    const auto start = std::chrono::steady_clock::now();
    try {
        const FileStamp stamp = ReadConfig(argv[1], [] {}).Stamp;
        if (!stamp.Exists) {
            std::fprintf(stderr, "%s: not stamped.\n", argv[1]);
            return 1;
        }
    } catch (const IoError &e) {
        std::fprintf(stderr, "%s.\n", e.what());
        return 1;
    }
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
    const long after = peakKiB();
    std::printf("seconds %.4f peak_before_kib %ld peak_after_kib %ld grown_kib %ld\n", took.count(), before, after,
                after - before);
    return 0;
}
