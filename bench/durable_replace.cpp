// SPDX-License-Identifier: GPL-3.0-or-later
// durable_replace FILE [SOURCE]: the floor of a save. Reads SOURCE (default: FILE
// itself) and puts its bytes in FILE the least way that is still durable: write a
// temporary file beside FILE, fsync it, rename it over FILE, fsync the folder. No
// checks, no metadata kept: what any careful program must do at the least. Written
// with the C library alone, as cat is, so that starting it costs what starting a
// small system program costs.
#include "ReadWhole.h"

#include <climits>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

int main(int argc, char *argv[])
{
    if (argc != 2 && argc != 3) {
        std::fprintf(stderr, "usage: durable_replace FILE [SOURCE]\n");
        return 2;
    }
    const char *file = argv[1];
    const char *source = argc == 3 ? argv[2] : argv[1];

    size_t size = 0;
    const char *bytes = readWhole(source, size);

    char temp[PATH_MAX];
    char folder[PATH_MAX];
    if (std::snprintf(temp, sizeof temp, "%s.tmp", file) >= int(sizeof temp)
        || std::snprintf(folder, sizeof folder, "%s", file) >= int(sizeof folder)) {
        std::fprintf(stderr, "%s: name too long\n", file);
        return 1;
    }
    char *slash = std::strrchr(folder, '/');
    if (!slash) {
        std::strcpy(folder, ".");
    } else {
        slash[slash == folder ? 1 : 0] = '\0';
    }
    const int out = ::open(temp, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (out < 0) {
        die(temp);
    }
    for (size_t done = 0; done < size;) {
        const ssize_t put = ::write(out, bytes + done, size - done);
        if (put <= 0) {
            die(temp);
        }
        done += size_t(put);
    }
    if (::fsync(out) != 0 || ::close(out) != 0) {
        die(temp);
    }
    if (::rename(temp, file) != 0) {
        die(file);
    }
    const int dir = ::open(folder, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir < 0 || ::fsync(dir) != 0) {
        die(folder);
    }
    ::close(dir);
    return 0;
}
