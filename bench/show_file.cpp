// SPDX-License-Identifier: GPL-3.0-or-later
// The floor of `vantrel-cli.exe show` under Wine (bench/cli-wine.sh): a C++
// program that reads the file named into a string and prints it, built with the
// same MinGW compiler and linked to the same runtime DLLs (libstdc++ among them).
#include <cstdio>
#include <string>

int main(int argc, char **argv)
{
    if (argc != 2) {
        std::fputs("usage: show_file FILE\n", stderr);
        return 2;
    }
    std::FILE *in = std::fopen(argv[1], "rb");
    if (!in) {
        std::perror(argv[1]);
        return 1;
    }
    std::string bytes;
    char buf[64 * 1024];
    for (size_t n; (n = std::fread(buf, 1, sizeof buf, in)) > 0;) {
        bytes.append(buf, n);
    }
    std::fclose(in);
    return std::fwrite(bytes.data(), 1, bytes.size(), stdout) == bytes.size() && std::fflush(stdout) == 0 ? 0 : 1;
}
