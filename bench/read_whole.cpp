// SPDX-License-Identifier: GPL-3.0-or-later
// read_whole FILE: the floor of a load that keeps the file's bytes. Reads FILE into
// one buffer of its size with read, as the least any such load must do: the kernel
// copies every byte into memory the program has never touched, which it must first
// give the program, page by page. Nothing is looked at. Written with the C library
// alone, as cat is.
#include "ReadWhole.h"

#include <cstdio>

int main(int argc, char *argv[])
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: read_whole FILE\n");
        return 2;
    }
    size_t size = 0;
    const char *bytes = readWhole(argv[1], size);
    // Used, so that the read cannot be left out.
    return size > 0 && bytes[size - 1] == '\x1A' ? 3 : 0;
}
