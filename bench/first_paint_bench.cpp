// SPDX-License-Identifier: GPL-3.0-or-later
// Creating, loading and painting the main window once: the program's start as the
// pupil sees it, without the process and display start-up that Qt itself needs
// (volnetika_startup_bench times the whole start).
#include "app/main_window.h"
#include "app/app_navigator.h"
#include "support/fake_services.h"
#include "platform/window_registry.h"

#include <QPixmap>
#include <benchmark/benchmark.h>

static void BM_MainWindowFirstPaint(benchmark::State& state)
{
    for (auto _ : state) {
        FakeServices services;
        WindowRegistry forms(services);
        AppNavigator navigator(forms, services);
        MainWindow& main = forms.get<MainWindow>();
        main.showInFront();
        QPixmap painted = main.grab();
        benchmark::DoNotOptimize(painted.cacheKey());
    }
}
BENCHMARK(BM_MainWindowFirstPaint)->Unit(benchmark::kMillisecond);
