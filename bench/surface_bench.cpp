// SPDX-License-Identifier: GPL-3.0-or-later
// One interference-like frame on a drawing surface: 40 arcs drawn with pen 3, then
// drawn again with pen 6 in the background colour (the erase).
#include "platform/model/surface.h"

#include <benchmark/benchmark.h>

static void BM_InterferenceLikeFrame(benchmark::State& state)
{
    constexpr QRgb grey = hexColour(0xE0E0E0);
    Surface surface(QSize(745, 457), grey);  // the workbench's scene surface, in pixels
    surface.setUserRect(0, -200, 1000, 200);
    const double pi = 3.1415;
    for (auto _ : state) {
        surface.setPenWidth(3);
        for (double centre : {-20.0, 20.0})
            for (int i = 1; i <= 20; ++i)
                surface.drawArc(200, centre, i * 27.5, qRgb(0, 255, 0), pi * 3.5 / 2, pi / 3.1);
        surface.setPenWidth(6);
        for (double centre : {-20.0, 20.0})
            for (int i = 1; i <= 20; ++i)
                surface.drawArc(200, centre, i * 27.5, grey, 1.6 * pi, pi / 2.8);
        benchmark::DoNotOptimize(surface.image().constBits());
    }
}
BENCHMARK(BM_InterferenceLikeFrame)->Unit(benchmark::kMicrosecond);
