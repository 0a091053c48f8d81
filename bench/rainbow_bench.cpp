// SPDX-License-Identifier: GPL-3.0-or-later
// The rainbow: the cost of one step of its one-second rhythm (a word and its stripe).
#include "app/app_navigator.h"
#include "demos/rainbow_window.h"
#include "platform/window_registry.h"
#include "support/fake_services.h"
#include "zoom_support.h"

#include <benchmark/benchmark.h>

namespace {

// range(0) is the window's zoom in tenths. The seven stripes are drawn, then started again.
void BM_RainbowStep(benchmark::State& state)
{
    FakeServices services;
    WindowRegistry forms(services);
    AppNavigator navigator(forms, services);
    RainbowWindow& rainbow = forms.get<RainbowWindow>();
    showAtZoom(rainbow, state.range(0) / 10.0);
    state.counters["zoom"] = rainbow.zoom().factor;
    auto* start = rainbow.findChild<Button*>("firstSentenceButton");
    int step = 0;
    for (auto _ : state) {
        if (step++ % 7 == 0)
            start->click();
        services.advance(1.0);
        rainbow.repaint();
    }
}
BENCHMARK(BM_RainbowStep)->Arg(10)->Arg(20)->Unit(benchmark::kMicrosecond);

}  // namespace
