// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdio>
#include <cstring>
#include <string>

// The VmHWM line of a /proc/PID/status file (the process's peak resident memory),
// in KiB; -1 where there is none.
inline long peakKiB(const std::string &statusPath = "/proc/self/status")
{
    std::FILE *status = std::fopen(statusPath.c_str(), "r");
    if (!status) {
        return -1;
    }
    long kib = -1;
    char line[256];
    while (std::fgets(line, sizeof line, status)) {
        if (std::strncmp(line, "VmHWM:", 6) == 0) {
            std::sscanf(line + 6, "%ld", &kib);
            break;
        }
    }
    std::fclose(status);
    return kib;
}
