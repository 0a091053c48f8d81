// SPDX-License-Identifier: GPL-3.0-or-later
// The slides of the main window's picture area and the film button.
#include "app/main_window.h"
#include "app/main_window_texts.h"
#include "platform/services.h"
#include "resources/slides.h"

void MainWindow::createSlides()
{
    // Every slide fills the picture area of the spectrum strip, which it replaces.
    for (std::size_t i = 0; i < slides.size(); ++i) {
        ImageView* slide = new ImageView(this);
        slide->setObjectName(QStringLiteral("slide%1").arg(i + 1));
        place(slide, kPictureArea);
        const QString subject = main_window_texts::kSlideSubjects[i];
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
        ImageView* slide = slides[i];
        const bool shown = static_cast<int>(i) + 1 == position;
        if (shown && !slide->hasPicture())
            slide->setPicture(resources::slidePicture(static_cast<int>(i) + 1));
        else if (!shown && slide->hasPicture())
            slide->clearPicture();
    }
    spectrumPicture->setVisible(position == 0);
    for (std::size_t i = 0; i < slides.size(); ++i)
        slides[i]->setVisible(static_cast<int>(i) + 1 == position);
}

void MainWindow::showFilmHelp()
{
    using main_window_texts::kFilmHelp;
    setFontPoints(titleLabel, kTitlePoints);
    titleLabel->setCaption(kFilmHelp);
    // The chosen file opens in the desktop's program for its kind.
    services().openFileDialog();
}
