// SPDX-License-Identifier: GPL-3.0-or-later
// The wave picture: a frame of the running field painted into the real window (factor 1
// and 2; about 1.44 fills a full-HD screen), the field computed again after a change of λ,
// the white-light pattern of the screen, and the share of a core the window takes running
// and paused on the real clock.

#include "app/app_navigator.h"
#include "optics/wave_optics.h"
#include "platform/window_registry.h"
#include "app/program_services.h"
#include "support/fake_services.h"
#include "waves/wave_window.h"
#include "zoom_support.h"

#include <QEventLoop>
#include <QTimer>
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <chrono>

namespace {

template <class T>
T& control(WaveWindow& w, const char* name)
{
    return *w.findChild<T*>(QString::fromLatin1(name));
}

void chooseSlits(WaveWindow& w, int count)
{
    control<RadioButton>(w, QStringLiteral("slits%1Option").arg(count).toLatin1().constData()).click();
}

// One frame of the running field: the timer advances the model and the field picture is
// painted, as the event loop would paint it. range(0): the zoom in tenths; range(1): N.
void BM_WaveFieldFrame(benchmark::State& state)
{
    FakeServices services;
    WindowRegistry forms(services);
    AppNavigator navigator(forms, services);
    WaveWindow& w = forms.get<WaveWindow>();
    showAtZoom(w, state.range(0) / 10.0);
    chooseSlits(w, static_cast<int>(state.range(1)));
    QWidget& field = control<QWidget>(w, "fieldPicture");
    field.repaint();  // the amplitudes, once
    control<Button>(w, "runButton").click();
    for (auto _ : state) {
        services.advance(1.0 / waves::kFramesPerSecond);
        field.repaint();
    }
    state.counters["zoom"] = w.zoom().factor;
    state.counters["pixels"] = field.width() * field.height();
}
BENCHMARK(BM_WaveFieldFrame)
    ->Args({10, 2})
    ->Args({14, 2})
    ->Args({14, 10})
    ->Args({20, 2})
    ->Args({20, 10})
    ->Unit(benchmark::kMicrosecond);

// The field computed again: λ moves by one nanometre each time. range(0): the zoom in tenths;
// range(1): N.
void BM_WaveFieldRecompute(benchmark::State& state)
{
    FakeServices services;
    WindowRegistry forms(services);
    AppNavigator navigator(forms, services);
    WaveWindow& w = forms.get<WaveWindow>();
    showAtZoom(w, state.range(0) / 10.0);
    chooseSlits(w, static_cast<int>(state.range(1)));
    auto& bar = control<ScrollBar>(w, "wavelengthBar");
    QWidget& field = control<QWidget>(w, "fieldPicture");
    int nm = 500;
    for (auto _ : state) {
        bar.setValue(nm = (nm == 500 ? 501 : 500));
        field.repaint();
    }
}
BENCHMARK(BM_WaveFieldRecompute)->Args({10, 2})->Args({14, 2})->Args({14, 10})->Args({20, 10})->Unit(benchmark::kMillisecond);

// The white-light pattern of the screen, as many samples as the graph takes.
void BM_WhiteLightPattern(benchmark::State& state)
{
    const optics::Slits grating{static_cast<int>(state.range(0)), 0.01, 0.002};
    for (auto _ : state)
        benchmark::DoNotOptimize(optics::whitePattern(grating, 0.5, 200, -200, 881));
}
BENCHMARK(BM_WhiteLightPattern)->Arg(2)->Arg(10)->Unit(benchmark::kMillisecond);

double cpuSeconds()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    auto seconds = [](const timeval& t) { return t.tv_sec + t.tv_usec / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

// The window left for 10 s on the real clock and timers, running (range(1) = 1) or paused:
// the share of one core the process used. range(0): the zoom in tenths.
void BM_WaveWindowShare(benchmark::State& state)
{
    for (auto _ : state) {
        ProgramServices program;
        WindowRegistry forms(program.services);
        AppNavigator navigator(forms, program.journals);
        WaveWindow& w = forms.get<WaveWindow>();
        showAtZoom(w, state.range(0) / 10.0);
        chooseSlits(w, 10);
        if (state.range(1) != 0)
            control<Button>(w, "runButton").click();
        QEventLoop settle;
        QTimer::singleShot(500, &settle, &QEventLoop::quit);
        settle.exec();

        const double cpu0 = cpuSeconds();
        const auto wall0 = std::chrono::steady_clock::now();
        QEventLoop loop;
        QTimer::singleShot(10000, &loop, &QEventLoop::quit);
        loop.exec();
        const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - wall0).count();
        state.counters["core_share_pct"] = 100.0 * (cpuSeconds() - cpu0) / wall;
        w.hide();
    }
}
BENCHMARK(BM_WaveWindowShare)->Args({14, 1})->Args({14, 0})->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);

}  // namespace
