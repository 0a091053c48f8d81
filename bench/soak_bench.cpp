// SPDX-License-Identifier: GPL-3.0-or-later
// Soak: the three longest-running animations left alone with real timers, each for
// VOLNETIKA_SOAK_SECONDS (600 by default when the variable is empty), reporting the
// resident memory after a short warm-up and at the end. Registered only when the
// variable is set, so that a normal benchmark run stays short:
//   VOLNETIKA_SOAK_SECONDS=600 ./build-bench/volnetika_bench --benchmark_filter=Soak
// (scripts/soak.sh does this).

#include "labs/lab4_window.h"
#include "labs/spectra_window.h"
#include "platform/forms.h"
#include "platform/qt_services.h"
#include "workbench/workbench_window.h"

#include <QEventLoop>
#include <QTimer>
#include <benchmark/benchmark.h>
#include <malloc.h>
#include <unistd.h>

#include <fstream>
#include <functional>

namespace {

constexpr double kWarmUpSeconds = 5;

double residentMegabytes()
{
    std::ifstream statm("/proc/self/statm");
    long pages = 0;
    long resident = 0;
    statm >> pages >> resident;
    return resident * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

double soakSeconds()
{
    bool ok = false;
    const double seconds = qEnvironmentVariable("VOLNETIKA_SOAK_SECONDS").toDouble(&ok);
    return ok && seconds > 0 ? seconds : 600;
}

void runFor(double seconds)
{
    QEventLoop loop;
    QTimer::singleShot(static_cast<int>(seconds * 1000), &loop, &QEventLoop::quit);
    loop.exec();
}

// Starts the animation on a shown window of the registry; returns how to stop it.
using Start = std::function<std::function<void()>(Forms&)>;

void soak(benchmark::State& state, const Start& start)
{
    // The program's own allocator setting (main.cpp), so that the figures are the program's.
    mallopt(M_MMAP_THRESHOLD, 256 * 1024);
    for (auto _ : state) {
        QtServices services;
        Forms forms(services);
        const std::function<void()> stop = start(forms);
        runFor(kWarmUpSeconds);
        const double startMb = residentMegabytes();
        runFor(soakSeconds());
        const double endMb = residentMegabytes();
        stop();
        runFor(0.2);
        state.counters["rss_start_MB"] = startMb;
        state.counters["rss_end_MB"] = endMb;
        state.counters["rss_growth_MB"] = endMb - startMb;
        state.counters["seconds"] = soakSeconds();
    }
}

void SoakInterference(benchmark::State& state)
{
    soak(state, [](Forms& forms) -> std::function<void()> {
        Form1& bench = forms.get<Form1>();
        bench.Show();
        bench.Command3_Click();
        return [&bench] { bench.Hide(); };
    });
}

void SoakPrism(benchmark::State& state)
{
    soak(state, [](Forms& forms) -> std::function<void()> {
        Form10& lab = forms.get<Form10>();
        lab.Show();
        lab.HScroll1->setValue(10);
        lab.Command4_Click();
        return [&lab] { lab.Command2_Click(); };
    });
}

void SoakGasDisplay(benchmark::State& state)
{
    soak(state, [](Forms& forms) -> std::function<void()> {
        Form5& spectra = forms.get<Form5>();
        spectra.Show();
        // Check box 4 is the mixture quiz's; the other nine are the gases.
        for (int n = 1; n <= 10; ++n)
            if (n != 4)
                spectra.check(n)->setValue(1);
        spectra.Command3_Click();
        return [&spectra] { spectra.Command3_Click(); };
    });
}

const bool registered = [] {
    if (!qEnvironmentVariableIsSet("VOLNETIKA_SOAK_SECONDS"))
        return false;
    for (auto [name, run] : {std::pair{"SoakInterference", &SoakInterference}, std::pair{"SoakPrism", &SoakPrism},
                             std::pair{"SoakGasDisplay", &SoakGasDisplay}})
        benchmark::RegisterBenchmark(name, run)->Iterations(1)->Unit(benchmark::kSecond);
    return true;
}();

}  // namespace
