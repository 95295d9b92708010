// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The bytes of a file, read as a whole into one buffer sized from the file: what
// any program that keeps a file's content must do at the least. The C library
// alone, for the floors that start as fast as cat.
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

[[noreturn]] inline void die(const char *what)
{
    std::perror(what);
    std::exit(1);
}

// The file's bytes in a buffer of malloc, their count in size; ends the program
// on failure.
inline char *readWhole(const char *path, size_t &size)
{
    const int in = ::open(path, O_RDONLY | O_CLOEXEC);
    struct stat st;
    if (in < 0 || ::fstat(in, &st) != 0) {
        die(path);
    }
    size = size_t(st.st_size);
    char *bytes = static_cast<char *>(std::malloc(size ? size : 1));
    if (!bytes) {
        die(path);
    }
    for (size_t done = 0; done < size;) {
        const ssize_t got = ::read(in, bytes + done, size - done);
        if (got <= 0) {
            die(path);
        }
        done += size_t(got);
    }
    ::close(in);
    return bytes;
}
