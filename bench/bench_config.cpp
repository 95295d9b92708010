// SPDX-License-Identifier: GPL-3.0-or-later
// Reading and writing a complete euro.cfg, each beside a floor that moves the same
// bytes with the bare system calls: open+read+close, and write+fsync+rename.
#include "model/Config.h"
#include "model/Nations.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <string>
#include <unistd.h>

using namespace vantrel;

namespace {

std::string folder()
{
    static const std::string dir = [] {
        const char *base = std::getenv("BENCH_DIR");
        std::string templ = std::string(base ? base : ".") + "/vantrel-bench-XXXXXX";
        if (!mkdtemp(templ.data())) {
            std::perror("mkdtemp");
            std::exit(1);
        }
        return templ;
    }();
    return dir;
}

std::string sampleFile()
{
    static const std::string path = [] {
        for (int i = 0; i < NationCount; ++i) {
            for (int j = 0; j < NationLayout[i].SlotCount(); ++j) {
                Nations[i].Slots[j] = "Club Atl\xE9tico " + std::to_string(i * 10 + j);
            }
        }
        const std::string p = folder() + "/euro.cfg";
        WriteConfig(p, [] {});
        return p;
    }();
    return path;
}

std::string fileBytes()
{
    std::string bytes(1 << 16, '\0');
    const int fd = open(sampleFile().c_str(), O_RDONLY);
    bytes.resize(size_t(read(fd, bytes.data(), bytes.size())));
    close(fd);
    return bytes;
}

void ReadFloor(benchmark::State &state)
{
    const std::string path = sampleFile();
    char buf[1 << 16];
    for (auto _ : state) {
        const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
        ssize_t n;
        while ((n = read(fd, buf, sizeof buf)) > 0) {
            benchmark::DoNotOptimize(buf[0]);
        }
        close(fd);
    }
}

void ReadConfigFile(benchmark::State &state)
{
    const std::string path = sampleFile();
    for (auto _ : state) {
        ReadConfig(path, [] {});
    }
}

void WriteFloor(benchmark::State &state)
{
    const std::string bytes = fileBytes();
    const std::string path = folder() + "/floor.cfg";
    const std::string temp = path + ".tmp";
    for (auto _ : state) {
        const int fd = open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
        benchmark::DoNotOptimize(write(fd, bytes.data(), bytes.size()));
        fsync(fd);
        close(fd);
        rename(temp.c_str(), path.c_str());
    }
}

void WriteConfigFile(benchmark::State &state)
{
    const std::string path = sampleFile();
    ReadConfig(path, [] {});
    for (auto _ : state) {
        WriteConfig(path, [] {});
    }
}

} // namespace

BENCHMARK(ReadFloor);
BENCHMARK(ReadConfigFile);
BENCHMARK(WriteFloor)->UseRealTime();
BENCHMARK(WriteConfigFile)->UseRealTime();
BENCHMARK_MAIN();
