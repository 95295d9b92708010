// SPDX-License-Identifier: GPL-3.0-or-later
// Reading and writing a complete euro.cfg, each paired with a floor that moves the
// same bytes of the same file with the bare system calls: open+read+close for
// ReadConfig, and for WriteConfig the durable replace: write a temporary, fsync,
// rename, fsync the folder. Repetitions run interleaved at random, so that a busy
// machine weighs on a call and its floor alike, and the program ends with the ratio
// of each call's median to its floor's median, in real time (what the user waits
// for; the writes include fsync) and in CPU time (which other work on the machine
// disturbs less).
//
// The files live in a folder of their own under $BENCH_DIR (default /var/tmp, a
// disk, where fsync does real work); the folder is removed at exit.
#include "model/Config.h"
#include "model/Nations.h"
#include "save/FileAccess.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

using namespace vantrel;

namespace {

// Set once before the benchmarks run, then only read (the signal handler too).
std::string benchFolder;
std::string samplePath; // the euro.cfg both pairs work on
std::string floorTempPath;

// A full table with accented names, written once as the file both pairs work on.
void makeSampleFile()
{
    for (int i = 0; i < NationCount; ++i) {
        for (int j = 0; j < NationLayout[i].SlotCount(); ++j) {
            Nations[i].Slots[j] = "Club Atl\xE9tico " + std::to_string(i * 10 + j);
        }
    }
    WriteConfig(samplePath, [] {});
}

std::string fileBytes(const std::string &path)
{
    std::string bytes(1 << 16, '\0');
    const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    const ssize_t n = fd >= 0 ? read(fd, bytes.data(), bytes.size()) : -1;
    if (n <= 0) {
        std::perror(path.c_str());
        std::exit(1);
    }
    close(fd);
    bytes.resize(size_t(n));
    return bytes;
}

void ReadFloor(benchmark::State &state)
{
    const std::string path = samplePath;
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

// The least a load into the table can do: ReadFloor's calls and the fstat that
// tells a regular file (a device or a FIFO would never end), the hash of every byte
// for the stamp, and the places copied into a fresh table of 84 strings, one per
// place, that then takes the old table's place. Lines end at CR LF only, with
// none of the game's other rules; the file fits one read.
void ReadTableFloor(benchmark::State &state)
{
    const std::string path = samplePath;
    char buf[1 << 16];
    for (auto _ : state) {
        const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
        struct stat st;
        if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
            std::abort();
        }
        size_t size = 0;
        ssize_t n;
        while ((n = read(fd, buf + size, sizeof buf - size)) > 0) {
            size += size_t(n);
        }
        close(fd);
        benchmark::DoNotOptimize(HashBytes(buf, size));
        NationTable loaded;
        const char *at = buf;
        const char *const end = buf + size;
        const auto line = [&]() -> std::string_view {
            const char *cr = static_cast<const char *>(std::memchr(at, '\r', size_t(end - at)));
            const std::string_view text(at, size_t((cr ? cr : end) - at));
            at = cr ? std::min(cr + 2, end) : end;
            return text;
        };
        line();
        for (int i = 0; i < NationCount; ++i) {
            if (i > 0) {
                line();
                line();
            }
            for (int j = 0; j < NationLayout[i].SlotCount(); ++j) {
                loaded[i].Slots[j] = line();
            }
        }
        Nations = std::move(loaded);
    }
}

void ReadConfigFile(benchmark::State &state)
{
    const std::string path = samplePath;
    for (auto _ : state) {
        ReadConfig(path, [] {});
    }
}

// The bytes WriteConfig writes, put in the same file the least way that is still
// durable: a temporary file beside it, write, fsync, rename over it, fsync the
// folder so that the rename reaches the disk too.
void WriteFloor(benchmark::State &state)
{
    const std::string bytes = fileBytes(samplePath);
    for (auto _ : state) {
        const int fd = open(floorTempPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
        benchmark::DoNotOptimize(write(fd, bytes.data(), bytes.size()));
        fsync(fd);
        close(fd);
        rename(floorTempPath.c_str(), samplePath.c_str());
        const int dir = open(benchFolder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        fsync(dir);
        close(dir);
    }
}

void WriteConfigFile(benchmark::State &state)
{
    const std::string path = samplePath;
    ReadConfig(path, [] {});
    for (auto _ : state) {
        WriteConfig(path, [] {});
    }
}

// Each measured call and its floor.
const struct {
    const char *call;
    const char *floor;
} pairs[] = {
    {"ReadConfigFile", "ReadFloor"},
    {"ReadConfigFile", "ReadTableFloor"},
    {"ReadTableFloor", "ReadFloor"},
    {"WriteConfigFile", "WriteFloor"},
};

// The console report, then one line per pair: call median / floor median.
class RatioReporter : public benchmark::ConsoleReporter
{
public:
    using ConsoleReporter::ConsoleReporter;

    void ReportRuns(const std::vector<Run> &runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run &run : runs) {
            if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "median") {
                m_median[run.run_name.function_name] = {run.GetAdjustedRealTime(), run.GetAdjustedCPUTime()};
            }
        }
    }

    void Finalize() override
    {
        ConsoleReporter::Finalize();
        std::printf("\nratios of medians, call / floor:\n");
        for (const auto &pair : pairs) {
            const auto call = m_median.find(pair.call);
            const auto floor = m_median.find(pair.floor);
            if (call != m_median.end() && floor != m_median.end() && floor->second.real > 0 && floor->second.cpu > 0) {
                std::printf("  %-16s / %-14s real time %5.2f, CPU time %5.2f\n", pair.call, pair.floor,
                            call->second.real / floor->second.real, call->second.cpu / floor->second.cpu);
            }
        }
    }

private:
    struct Times {
        double real;
        double cpu;
    };
    std::map<std::string, Times> m_median;
};

void removeFolder()
{
    if (!benchFolder.empty()) {
        std::error_code ignored;
        std::filesystem::remove_all(benchFolder, ignored);
    }
}

// Interrupted: remove what the benchmarks leave between their calls, with calls a
// signal handler may make, then end as the signal would have.
extern "C" void onSignal(int sig)
{
    ::unlink(samplePath.c_str());
    ::unlink(floorTempPath.c_str());
    ::rmdir(benchFolder.c_str());
    std::signal(sig, SIG_DFL);
    std::raise(sig);
}

void makeFolder()
{
    const char *base = std::getenv("BENCH_DIR");
    std::string templ = std::string(base && *base ? base : "/var/tmp") + "/vantrel-bench-XXXXXX";
    if (!mkdtemp(templ.data())) {
        std::perror(templ.c_str());
        std::exit(1);
    }
    benchFolder = templ;
    samplePath = benchFolder + "/euro.cfg";
    floorTempPath = benchFolder + "/euro.cfg.tmp";
    std::atexit(removeFolder);
    std::signal(SIGINT, onSignal);
    std::signal(SIGTERM, onSignal);
    std::signal(SIGHUP, onSignal);
}

} // namespace

BENCHMARK(ReadFloor)->UseRealTime();
BENCHMARK(ReadTableFloor)->UseRealTime();
BENCHMARK(ReadConfigFile)->UseRealTime();
BENCHMARK(WriteFloor)->UseRealTime();
BENCHMARK(WriteConfigFile)->UseRealTime();

int main(int argc, char *argv[])
{
    // Defaults that the command line may override: later flags win.
    std::vector<char *> args{argv[0]};
    std::string defaults[] = {"--benchmark_repetitions=15", "--benchmark_enable_random_interleaving=true",
                              "--benchmark_report_aggregates_only=true"};
    for (std::string &d : defaults) {
        args.push_back(d.data());
    }
    args.insert(args.end(), argv + 1, argv + argc);
    int count = int(args.size());
    benchmark::Initialize(&count, args.data());
    if (benchmark::ReportUnrecognizedArguments(count, args.data())) {
        return 1;
    }
    makeFolder();
    makeSampleFile();
    RatioReporter reporter(benchmark::ConsoleReporter::OO_Tabular);
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
