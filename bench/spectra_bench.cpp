// SPDX-License-Identifier: GPL-3.0-or-later
// The gas spectra display as a pupil leaves it running, with real timers: ten seconds
// of passes. Reports the process CPU time as a share of one core (the target is under
// 10 %) and how often a second the picture was painted (a repeated pass paints nothing).
// And the cost of one pass on the fake clock, with the picture steady or changing.
#include "labs/gas_spectra_window.h"
#include "app/app_navigator.h"
#include "platform/window_registry.h"
#include "app/program_services.h"
#include "support/fake_services.h"
#include "zoom_support.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>
#include <benchmark/benchmark.h>
#include <sys/resource.h>

namespace {

// Counts the paints of a widget.
class PaintCounter final : public QObject {
public:
    long paints = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        paints += event->type() == QEvent::Paint;
        return QObject::eventFilter(watched, event);
    }
};

double processCpuSeconds()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    auto seconds = [](const timeval& t) { return t.tv_sec + t.tv_usec / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

// All nine gases ticked; in the laboratory work also the full 150 marks, which every
// pass draws again. factor is the window's zoom.
GasSpectraWindow& openAllGases(WindowRegistry& forms, double factor, bool laboratory)
{
    forms.navigator().openGasSpectra(laboratory ? GasSpectraMode::Laboratory : GasSpectraMode::Demonstration);
    GasSpectraWindow& spectra = forms.get<GasSpectraWindow>();
    showAtZoom(spectra, factor);
    for (const char* gas : {"hydrogenBox", "heliumBox", "sodiumBox", "neonBox", "mercuryBox", "argonBox",
                            "calciumBox", "magnesiumBox", "kryptonBox"})
        spectra.findChild<CheckBox*>(gas)->setChecked(true);
    auto* picture = spectra.findChild<PictureWidget*>("spectrumPicture");
    if (laboratory)
        for (int i = 0; i < spectra::kMaxMarks; ++i)
            emit picture->pressed(Qt::LeftButton, QPointF(380 + i * 2.5, -150));
    return spectra;
}

void runDisplay(benchmark::State& state, bool laboratory)
{
    ProgramServices program;
    WindowRegistry forms(program.services);
    AppNavigator navigator(forms, program.journals);
    GasSpectraWindow& spectra = openAllGases(forms, state.range(0) / 10.0, laboratory);
    state.counters["zoom"] = spectra.zoom().factor;
    auto* start = spectra.findChild<Button*>("startButton");

    PaintCounter counter;
    spectra.findChild<PictureWidget*>("spectrumPicture")->installEventFilter(&counter);

    const int milliseconds = 10000;
    for (auto _ : state) {
        QEventLoop loop;
        QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
        counter.paints = 0;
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
        state.counters["paints_per_s"] = counter.paints / elapsed;
    }
}

// One pass and its erase on the fake clock; range(1) set moves the slit every pass, so
// every pass draws (otherwise it repeats the one before).
void passes(benchmark::State& state, bool laboratory)
{
    FakeServices services;
    WindowRegistry forms(services);
    AppNavigator navigator(forms, services);
    GasSpectraWindow& spectra = openAllGases(forms, state.range(0) / 10.0, laboratory);
    state.counters["zoom"] = spectra.zoom().factor;
    auto* slit = spectra.findChild<ScrollBar*>("slitBar");
    spectra.findChild<Button*>("startButton")->click();
    const bool moving = state.range(1) != 0;
    for (auto _ : state) {
        if (moving)
            slit->setValue(slit->value() == 3 ? 4 : 3);
        services.advance(spectra::kPassUnitSeconds);
    }
}

void BM_SpectraDisplayPass(benchmark::State& state) { passes(state, false); }
void BM_SpectraLaboratoryPass(benchmark::State& state) { passes(state, true); }

void SpectraDisplayAllGases(benchmark::State& state) { runDisplay(state, false); }
void SpectraLaboratoryAllGasesFullMarks(benchmark::State& state) { runDisplay(state, true); }

}  // namespace

BENCHMARK(SpectraDisplayAllGases)->Arg(10)->Arg(20)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);
BENCHMARK(SpectraLaboratoryAllGasesFullMarks)->Arg(10)->Arg(20)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);
BENCHMARK(BM_SpectraDisplayPass)->ArgsProduct({{10, 20}, {0, 1}})->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SpectraLaboratoryPass)->ArgsProduct({{10, 20}, {0, 1}})->Unit(benchmark::kMicrosecond);
