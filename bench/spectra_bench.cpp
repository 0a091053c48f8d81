// SPDX-License-Identifier: GPL-3.0-or-later
// The gas spectra display as a pupil leaves it running, with real timers: ten seconds
// of passes. Reports the process CPU time as a share of one core
// (the target is under 10 %) and the passes drawn per second.
#include "labs/gas_spectra_window.h"
#include "optics/gas_lines.h"
#include "app/app_navigator.h"
#include "platform/forms.h"
#include "platform/qt_services.h"
#include "zoom_support.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>
#include <benchmark/benchmark.h>
#include <sys/resource.h>

namespace {

double processCpuSeconds()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    auto seconds = [](const timeval& t) { return t.tv_sec + t.tv_usec / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

// All nine gases ticked; in the laboratory work also the full 150 marks, which every
// pass draws again. range(0) is the window's zoom in tenths.
void runDisplay(benchmark::State& state, bool laboratory)
{
    QtServices services;
    Forms forms(services);
    AppNavigator navigator(forms);
    navigator.openGasSpectra(laboratory ? GasSpectraMode::Laboratory : GasSpectraMode::Demonstration);
    GasSpectraWindow& spectra = forms.get<GasSpectraWindow>();
    showAtZoom(spectra, state.range(0) / 10.0);
    state.counters["zoom"] = spectra.zoom().factor;
    for (const char* gas : {"hydrogenBox", "heliumBox", "sodiumBox", "neonBox", "mercuryBox", "argonBox",
                            "calciumBox", "magnesiumBox", "kryptonBox"})
        spectra.findChild<CheckBox*>(gas)->setChecked(true);
    auto* picture = spectra.findChild<PictureBox*>("spectrumPicture");
    auto* start = spectra.findChild<CommandButton*>("startButton");
    if (laboratory)
        for (int i = 0; i < spectra::kMaxMarks; ++i)
            emit picture->pressed(Qt::LeftButton, QPointF(380 + i * 2.5, -150));

    // Every change of the raster still repaints; counting them gives the passes:
    // one erase, and per gas one dot plus an emission and an absorption line per line.
    long changes = 0;
    Surface& surface = picture->surface();
    surface.changed = [&changes, repaint = surface.changed] {
        ++changes;
        repaint();
    };
    int changesPerPass = 1 + (laboratory ? spectra::kMaxMarks : 0);
    for (const optics::GasElement& gas : optics::gasElements())
        changesPerPass += 1 + 2 * static_cast<int>(gas.lines.size());

    const int milliseconds = 10000;
    for (auto _ : state) {
        QEventLoop loop;
        QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
        changes = 0;
        const double cpuBefore = processCpuSeconds();
        QElapsedTimer wall;
        wall.start();
        start->click();
        loop.exec();
        const double cpu = processCpuSeconds() - cpuBefore;
        const double elapsed = wall.elapsed() / 1000.0;
        start->click();
        state.SetIterationTime(elapsed);
        state.counters["cpu_share_percent"] = 100.0 * cpu / elapsed;
        state.counters["passes_per_s"] = changes / double(changesPerPass) / elapsed;
    }
}

void SpectraDisplayAllGases(benchmark::State& state) { runDisplay(state, false); }
void SpectraLaboratoryAllGasesFullMarks(benchmark::State& state) { runDisplay(state, true); }

}  // namespace

BENCHMARK(SpectraDisplayAllGases)->Arg(10)->Arg(20)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);
BENCHMARK(SpectraLaboratoryAllGasesFullMarks)->Arg(10)->Arg(20)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);
