// SPDX-License-Identifier: GPL-3.0-or-later
// The slides of the main window's picture area and the film button.
#include "app/main_window.h"
#include "app/main_window_texts.h"
#include "platform/services.h"
#include "resources/slides.h"

namespace {

struct SlideDesign {
    double left, top, width, height;  // twips
    QImage (*draw)(QSize);
};

// Slides 1 to 13: where each slide stands and what draws it. Each picture is drawn at
// the size of its image, as the image shows its picture at its natural size.
constexpr SlideDesign kSlides[13] = {
    {120, 120, 9840, 7380, resources::slideVisibleSpectrum},
    {240, 120, 9960, 6210, resources::slideColourBands},
    {0, 0, 3780, 3615, resources::slideSensitivity},
    {120, 0, 9465, 7110, resources::slideSpectrumKinds},
    {120, 120, 9345, 7020, resources::slideContinuous},
    {-120, 0, 10380, 7785, resources::slideBands},
    {240, 0, 9165, 7320, resources::slideLineExamples},
    {120, 120, 8835, 6990, resources::slideFurtherElements},
    {120, 0, 9840, 7380, resources::slideHydrogenLevels},
    {120, 240, 9975, 7470, resources::slideHydrogenFormula},
    {0, 0, 9720, 7290, resources::slideNobleGases},
    {120, 240, 9225, 6915, resources::slideLamps},
    {120, 240, 9600, 7200, resources::slideSpectralAnalysis},
};

}  // namespace

void MainWindow::createSlides()
{
    for (std::size_t i = 0; i < slides.size(); ++i) {
        const SlideDesign& d = kSlides[i];
        ImageBox* slide = new ImageBox(this);
        slide->setObjectName(QStringLiteral("slide%1").arg(i + 1));
        placeTwips(slide, d.left, d.top, d.width, d.height);
        const QString subject = QString::fromUtf8(main_window_texts::kSlideSubjects[i]);
        slide->setAccessibleName(main_window_texts::kSlideName.arg(i + 1).arg(subject));
        slide->setVisible(false);
        slides[i] = slide;
    }
}

// Position 0 of the slide bar shows the spectrum strip, position k slide k.
void MainWindow::onSlideChanged()
{
    const int position = slideBar->value();
    // Only the slide on show holds its picture: a slide takes a few milliseconds to draw,
    // and thirteen kept pictures would cost some 17 MB.
    for (std::size_t i = 0; i < slides.size(); ++i) {
        ImageBox* slide = slides[i];
        const bool shown = static_cast<int>(i) + 1 == position;
        if (shown && slide->pixmap().isNull())
            slide->setPicture(kSlides[i].draw(slide->size()));
        else if (!shown && !slide->pixmap().isNull())
            slide->clear();
    }
    spectrumPicture->setVisible(position == 0);
    for (std::size_t i = 0; i < slides.size(); ++i)
        slides[i]->setVisible(static_cast<int>(i) + 1 == position);
}

void MainWindow::showFilmHelp()
{
    using main_window_texts::kFilmHelp;
    setFontPoints(titleLabel, kTitlePoints);
    titleLabel->setCaption(kFilmHelp[0] + kFilmHelp[1] + kFilmHelp[2] + kFilmHelp[3]);
    // The chosen file opens in the desktop's program for its kind.
    services().openFileDialog();
}
