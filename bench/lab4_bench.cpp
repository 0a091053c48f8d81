// SPDX-License-Identifier: GPL-3.0-or-later
// Lab 4: the cost of one prism frame and of the full construction ("Пуск").
#include "app/app_navigator.h"
#include "labs/refraction_lab.h"
#include "support/fake_services.h"
#include "platform/window_registry.h"
#include "zoom_support.h"

#include <benchmark/benchmark.h>

namespace {

Button& button(RefractionLab& lab, const char* name) { return *lab.findChild<Button*>(name); }

// One frame of the prism animation, drawn when its 30 ms wait has passed; range(0) is
// the window's zoom in tenths.
void BM_Lab4PrismFrame(benchmark::State& state)
{
    FakeServices services;
    WindowRegistry forms(services);
    AppNavigator navigator(forms, services);
    RefractionLab& lab = forms.get<RefractionLab>();
    showAtZoom(lab, state.range(0) / 10.0);
    state.counters["zoom"] = lab.zoom().factor;
    lab.findChild<ScrollBar*>("prismSpeedBar")->setValue(10);
    button(lab, "prismButton").click();
    for (auto _ : state)
        services.advance(0.03);
    button(lab, "clearButton").click();
    services.advance(0.03);
}
BENCHMARK(BM_Lab4PrismFrame)->Arg(10)->Arg(20);

void BM_Lab4Construction(benchmark::State& state)
{
    FakeServices services;
    WindowRegistry forms(services);
    AppNavigator navigator(forms, services);
    RefractionLab& lab = forms.get<RefractionLab>();
    Button& start = button(lab, "startButton");
    for (auto _ : state)
        start.click();
}
BENCHMARK(BM_Lab4Construction)->Unit(benchmark::kMicrosecond);

}  // namespace
