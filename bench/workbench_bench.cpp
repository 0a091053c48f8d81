// SPDX-License-Identifier: GPL-3.0-or-later
// The workbench's scenes on the real window: the cost of one frame (the model changed and
// the drawing painted again from it, synchronously), and the share of a core that a
// running scene takes when nothing is touched.

#include "app/app_navigator.h"
#include "support/fake_services.h"
#include "platform/window_registry.h"
#include "app/program_services.h"
#include "workbench/workbench.h"
#include "zoom_support.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QMouseEvent>
#include <QTimer>
#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <sys/time.h>

#include <chrono>
#include <fstream>

namespace {

// The workbench's controls by their role names, as a pupil reaches them.
template <class T>
T& control(Workbench& f, const char* name)
{
    return *f.findChild<T*>(QString::fromLatin1(name));
}
void press(Workbench& f, const char* button) { control<Button>(f, button).click(); }
// A click on a picture at a point of its user rectangle.
void clickAt(Workbench& f, const char* picture, double x, double y)
{
    PictureWidget& box = control<PictureWidget>(f, picture);
    const QPointF at = box.userRect().toPixel({x, y}, QSizeF(box.size()));
    for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        QMouseEvent event(type, at, box.mapToGlobal(at), Qt::LeftButton,
                          type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&box, &event);
    }
}

// Each iteration is one frame: with range(1) set the scroll bar moves first, so the
// picture changes; then the drawing paints itself. range(2) is the window's zoom in
// tenths: 10 at the design size, 20 about full screen on 1920 × 1080.
template <class Start>
void frames(benchmark::State& state, Start start)
{
    FakeServices services;
    WindowRegistry forms(services);
    AppNavigator navigator(forms, services);
    Workbench& f = forms.get<Workbench>();
    showAtZoom(f, state.range(2) / 10.0);
    state.counters["zoom"] = f.zoom().factor;
    control<ScrollBar>(f, "wavelengthBar").setValue(static_cast<int>(state.range(0)));
    start(f);
    const bool moving = state.range(1) != 0;
    int nm = static_cast<int>(state.range(0));
    PictureWidget& drawing = control<PictureWidget>(f, "drawing");
    for (auto _ : state) {
        if (moving)
            control<ScrollBar>(f, "wavelengthBar").setValue(nm = (nm == 500 ? 501 : 500));
        drawing.repaint();
    }
}

void BM_InterferenceFrame(benchmark::State& state) { frames(state, [](Workbench& f) { press(f, "interferenceButton"); }); }
void BM_DiffractionFrame(benchmark::State& state) { frames(state, [](Workbench& f) { press(f, "diffractionButton"); }); }
void BM_ResearchFrame(benchmark::State& state)
{
    frames(state, [](Workbench& f) {
        press(f, "researchButton");
        clickAt(f, "lowerStrip", 510, 600);
    });
}

BENCHMARK(BM_InterferenceFrame)
    ->Args({500, 0, 10})
    ->Args({759, 0, 10})
    ->Args({500, 1, 10})
    ->Args({500, 1, 20})
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DiffractionFrame)->Args({500, 0, 10})->Args({500, 1, 10})->Args({500, 1, 20})->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ResearchFrame)->Args({500, 0, 10})->Args({500, 0, 20})->Unit(benchmark::kMicrosecond);

// "Спектр": the research scene's pass over the whole spectrum, drawn at one press;
// range(0) is the window's zoom in tenths.
void BM_SpectrumPass(benchmark::State& state)
{
    FakeServices services;
    WindowRegistry forms(services);
    AppNavigator navigator(forms, services);
    Workbench& f = forms.get<Workbench>();
    showAtZoom(f, state.range(0) / 10.0);
    state.counters["zoom"] = f.zoom().factor;
    press(f, "researchButton");
    PictureWidget& drawing = control<PictureWidget>(f, "drawing");
    for (auto _ : state) {
        press(f, "spectrumPassButton");
        drawing.repaint();
    }
}
BENCHMARK(BM_SpectrumPass)->Arg(10)->Arg(20)->Unit(benchmark::kMicrosecond);

double cpuSeconds()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    auto seconds = [](const timeval& t) { return t.tv_sec + t.tv_usec / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

long residentKb()
{
    std::ifstream status("/proc/self/status");
    std::string key;
    while (status >> key) {
        long value = 0;
        if (key == "VmRSS:" && status >> value)
            return value;
    }
    return 0;
}

// The workbench left open for 10 s of wall time with a scene running, on the real
// clock and timers; the share of one core that the process used meanwhile. range(0) is
// the window's zoom in tenths.
template <class Start>
void idleShare(benchmark::State& state, Start start)
{
    for (auto _ : state) {
        ProgramServices program;
        WindowRegistry forms(program.services);
        AppNavigator navigator(forms, program.journals);
        Workbench& f = forms.get<Workbench>();
        showAtZoom(f, state.range(0) / 10.0);
        start(f);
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
        press(f, "clearButton");
    }
}

void BM_IdleResearchScene(benchmark::State& state) { idleShare(state, [](Workbench&) {}); }
void BM_IdleInterferenceScene(benchmark::State& state) { idleShare(state, [](Workbench& f) { press(f, "interferenceButton"); }); }

void BM_IdleDiffractionScene(benchmark::State& state) { idleShare(state, [](Workbench& f) { press(f, "diffractionButton"); }); }

BENCHMARK(BM_IdleResearchScene)->Arg(10)->Arg(20)->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);
BENCHMARK(BM_IdleInterferenceScene)->Arg(10)->Arg(20)->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);
BENCHMARK(BM_IdleDiffractionScene)->Arg(10)->Arg(20)->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);

// A thousand picks and three hundred resizes: time, and the memory the process grew by.
void BM_ThousandPicks(benchmark::State& state)
{
    FakeServices services;
    WindowRegistry forms(services);
    AppNavigator navigator(forms, services);
    Workbench& f = forms.get<Workbench>();
    f.showInFront();
    press(f, "researchButton");
    const long before = residentKb();
    for (auto _ : state) {
        for (int i = 0; i < 1000; ++i) {
            if (i % 2)
                clickAt(f, "upperStrip", 510, 400 + i % 300);
            else
                clickAt(f, "drawing", 750, i % 200 - 100);
        }
        for (int i = 0; i < 300; ++i)
            f.resize(f.width() + (i % 2 ? 5 : -5), f.height());
    }
    state.counters["rss_growth_kb"] = static_cast<double>(residentKb() - before);
}
BENCHMARK(BM_ThousandPicks)->Iterations(3)->Unit(benchmark::kMillisecond);

}  // namespace
