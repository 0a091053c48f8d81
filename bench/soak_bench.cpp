// SPDX-License-Identifier: GPL-3.0-or-later
// Soak: the three longest-running animations left alone with real timers, each for
// VOLNETIKA_SOAK_SECONDS (600 by default when the variable is empty), reporting the
// resident memory after a short warm-up and at the end. Registered only when the
// variable is set, so that a normal benchmark run stays short:
//   VOLNETIKA_SOAK_SECONDS=600 ./build-bench/volnetika_bench --benchmark_filter=Soak
// (scripts/soak.sh does this).

#include "app/app_navigator.h"
#include "labs/gas_spectra_window.h"
#include "labs/refraction_lab.h"
#include "platform/window_registry.h"
#include "app/program_services.h"
#include "workbench/workbench.h"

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

template <class T>
T& named(const QWidget& window, const char* name)
{
    return *window.findChild<T*>(QString::fromLatin1(name));
}

// Starts the animation on a shown window of the registry; returns how to stop it.
using Start = std::function<std::function<void()>(WindowRegistry&)>;

void soak(benchmark::State& state, const Start& start)
{
    // The program's own allocator setting (main.cpp), so that the figures are the program's.
    mallopt(M_MMAP_THRESHOLD, 256 * 1024);
    for (auto _ : state) {
        ProgramServices program;
        WindowRegistry forms(program.services);
        AppNavigator navigator(forms, program.journals);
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
    soak(state, [](WindowRegistry& forms) -> std::function<void()> {
        Workbench& bench = forms.get<Workbench>();
        bench.showInFront();
        named<Button>(bench, "interferenceButton").click();
        return [&bench] { bench.hide(); };
    });
}

void SoakPrism(benchmark::State& state)
{
    soak(state, [](WindowRegistry& forms) -> std::function<void()> {
        RefractionLab& lab = forms.get<RefractionLab>();
        lab.showInFront();
        named<ScrollBar>(lab, "prismSpeedBar").setValue(10);
        named<Button>(lab, "prismButton").click();
        return [&lab] { named<Button>(lab, "clearButton").click(); };
    });
}

void SoakGasDisplay(benchmark::State& state)
{
    soak(state, [](WindowRegistry& forms) -> std::function<void()> {
        GasSpectraWindow& spectra = forms.get<GasSpectraWindow>();
        spectra.showInFront();
        for (const char* gas : {"hydrogenBox", "heliumBox", "sodiumBox", "neonBox", "mercuryBox", "argonBox",
                                "calciumBox", "magnesiumBox", "kryptonBox"})
            named<CheckBox>(spectra, gas).setChecked(true);
        Button& start = named<Button>(spectra, "startButton");
        start.click();
        return [&start] { start.click(); };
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
