// SPDX-License-Identifier: GPL-3.0-or-later
// The program's start as a pupil sees it: from the process start to its first window
// painted (VOLNETIKA_QUIT_AFTER_FIRST_FRAME ends it there), in turn with an empty Qt Widgets
// window of the same size started the same way (bench/empty_window.cpp), on the offscreen
// platform. Each pair gives a ratio of wall times, so that the machine's drift does not move
// it. Reported as medians: each start in milliseconds, the ratio (also of processor time),
// the peak resident memory of each and the difference in MB.
//   ./build/volnetika_startup_bench          (VOLNETIKA_STARTUP_PAIRS pairs, 15 by default)
// It is a program of its own without Qt, so that the peak memory the system reports for a
// child (never below its parent's own size at the start) is the child's.
#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdlib>
#include <fcntl.h>
#include <spawn.h>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <vector>

extern char** environ;

namespace {

struct Run {
    bool ok = false;
    double wallMs = 0;
    double cpuMs = 0;
    double peakMb = 0;
};

double milliseconds(const timeval& t) { return t.tv_sec * 1000.0 + t.tv_usec / 1000.0; }

// Starts the command with its output thrown away and waits for it; the operating system's
// accounting of the finished child gives its processor time and peak memory.
Run runOnce(const std::vector<std::string>& command)
{
    std::vector<char*> argv;
    for (const std::string& a : command)
        argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    posix_spawn_file_actions_t quiet;
    posix_spawn_file_actions_init(&quiet);
    posix_spawn_file_actions_addopen(&quiet, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&quiet, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    Run run;
    const auto start = std::chrono::steady_clock::now();
    pid_t child = 0;
    const int spawned = posix_spawn(&child, argv[0], &quiet, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&quiet);
    if (spawned != 0)
        return run;
    int status = 0;
    rusage usage{};
    if (wait4(child, &status, 0, &usage) != child)
        return run;
    run.wallMs = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    run.cpuMs = milliseconds(usage.ru_utime) + milliseconds(usage.ru_stime);
    run.peakMb = usage.ru_maxrss / 1024.0;  // kilobytes on Linux
    run.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    return run;
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

int pairsAsked()
{
    const char* asked = std::getenv("VOLNETIKA_STARTUP_PAIRS");
    const int pairs = asked ? std::atoi(asked) : 0;
    return pairs > 0 ? pairs : 15;
}

}  // namespace

static void BM_ProgramStartAgainstAnEmptyWindow(benchmark::State& state)
{
    setenv("VOLNETIKA_QUIT_AFTER_FIRST_FRAME", "1", 1);
    setenv("QT_QPA_PLATFORM", "offscreen", 0);  // unless another platform is asked for
    const int pairs = pairsAsked();
    const std::vector<std::string> program{VOLNETIKA_PROGRAM};
    const std::vector<std::string> empty{VOLNETIKA_EMPTY_WINDOW};
    std::vector<double> programMs, emptyMs, ratios, cpuRatios, programMb, emptyMb;
    for (auto _ : state) {
        runOnce(program);  // warm-up: libraries and fonts into the page cache
        runOnce(empty);
        for (int k = 0; k < pairs; ++k) {
            const Run a = runOnce(program);
            const Run b = runOnce(empty);
            if (!a.ok || !b.ok) {
                state.SkipWithError("a start failed");
                return;
            }
            programMs.push_back(a.wallMs);
            emptyMs.push_back(b.wallMs);
            ratios.push_back(a.wallMs / b.wallMs);
            cpuRatios.push_back(a.cpuMs / b.cpuMs);
            programMb.push_back(a.peakMb);
            emptyMb.push_back(b.peakMb);
        }
        state.SetIterationTime(median(programMs) / 1000.0);
    }
    state.counters["program_ms"] = median(programMs);
    state.counters["empty_ms"] = median(emptyMs);
    state.counters["ratio"] = median(ratios);
    state.counters["cpu_ratio"] = median(cpuRatios);
    state.counters["program_MB"] = median(programMb);
    state.counters["empty_MB"] = median(emptyMb);
    state.counters["extra_MB"] = median(programMb) - median(emptyMb);
}
BENCHMARK(BM_ProgramStartAgainstAnEmptyWindow)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

// The workbench opened and every scene run (bench/workbench_tour.cpp) against an empty window
// of the workbench's size shown until its first frame: the peak memory of each and the
// difference in MB.
static void BM_WorkbenchTourAgainstAnEmptyWindow(benchmark::State& state)
{
    setenv("VOLNETIKA_QUIT_AFTER_FIRST_FRAME", "1", 1);  // the empty window's end; the tour ends itself
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    const int pairs = std::max(3, pairsAsked() / 3);
    std::vector<double> tourMb, emptyMb;
    for (auto _ : state) {
        for (int k = 0; k < pairs; ++k) {
            const Run a = runOnce({VOLNETIKA_WORKBENCH_TOUR});
            const Run b = runOnce({VOLNETIKA_EMPTY_WINDOW, "--workbench"});
            if (!a.ok || !b.ok) {
                state.SkipWithError("a start failed");
                return;
            }
            tourMb.push_back(a.peakMb);
            emptyMb.push_back(b.peakMb);
        }
        state.SetIterationTime(1);
    }
    state.counters["tour_MB"] = median(tourMb);
    state.counters["empty_MB"] = median(emptyMb);
    state.counters["extra_MB"] = median(tourMb) - median(emptyMb);
}
BENCHMARK(BM_WorkbenchTourAgainstAnEmptyWindow)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
