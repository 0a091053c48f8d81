// Lab 4: the cost of one prism frame and of the full construction ("Пуск").
#include "labs/lab4_window.h"
#include "app/app_navigator.h"
#include "support/fake_services.h"
#include "platform/forms.h"

#include <benchmark/benchmark.h>

namespace {

// One frame of the prism animation, drawn when its 30 ms wait has passed.
void BM_Lab4PrismFrame(benchmark::State& state)
{
    FakeServices services;
    Forms forms(services);
    AppNavigator navigator(forms);
    Form10& lab = forms.get<Form10>();
    lab.HScroll1->setValue(10);
    lab.Command4_Click();
    for (auto _ : state) {
        services.advance(0.03);
        benchmark::DoNotOptimize(lab.frameCounter);
    }
    lab.Command2_Click();
    services.advance(0.03);
}
BENCHMARK(BM_Lab4PrismFrame);

void BM_Lab4Construction(benchmark::State& state)
{
    FakeServices services;
    Forms forms(services);
    AppNavigator navigator(forms);
    Form10& lab = forms.get<Form10>();
    for (auto _ : state) {
        lab.Command1_Click();
        benchmark::DoNotOptimize(lab.refractiveIndex);
    }
}
BENCHMARK(BM_Lab4Construction)->Unit(benchmark::kMicrosecond);

}  // namespace
