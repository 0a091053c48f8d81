// SPDX-License-Identifier: GPL-3.0-or-later
// The slides in the order of the main window's slide bar.
#include "resources/slides.h"
#include "resources/slides_kit.h"

#include <algorithm>
#include <array>

namespace resources {
namespace {

constexpr std::array<void (*)(slides::Page&), kSlideCount> kSlides{
    slideVisibleSpectrum, slideColourBands, slideSensitivity, slideSpectrumKinds, slideContinuous,
    slideBands,           slideLineExamples, slideFurtherElements, slideHydrogenLevels, slideHydrogenFormula,
    slideNobleGases,      slideLamps,        slideSpectralAnalysis,
};

}  // namespace

// Clamps k into 1..kSlideCount before taking k − 1 as the index, so out-of-range numbers draw the
// nearest end slide: 0 draws the first slide and any number past the count draws the last.
void drawSlide(int k, slides::Page& page) { kSlides.at(static_cast<std::size_t>(std::clamp(k, 1, kSlideCount) - 1))(page); }

PictureSource slidePicture(int k)
{
    // The lambda keeps its own copy of k and builds a fresh Page at whatever pixel size is asked
    // for, so each request repaints the slide at that resolution.
    return PictureSource(slides::kSlideSize, [k](QSize pixels) {
        slides::Page page(pixels);
        drawSlide(k, page);
        return page.finish();
    });
}

}  // namespace resources
