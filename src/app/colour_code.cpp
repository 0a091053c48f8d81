// SPDX-License-Identifier: GPL-3.0-or-later
// The colour-code readout on the main window's spectrum strip: a left click shows a
// wavelength ruler and reports the colour number and the wavelength under the mouse.
#include "app/main_window.h"

void MainWindow::onSpectrumPressed(Qt::MouseButton button, QPointF at)
{
    if (button == Qt::RightButton) {
        colourCodeScene_.hideRuler();
        spectrumPicture->update();
        return;
    }
    if (button != Qt::LeftButton)
        return;
    // A slide never covers the strip while the strip takes clicks.
    slides[0]->setVisible(false);
    const ColourCodeReading reading = readColourCode(colourCodeScene_, at.x(), at.y());
    spectrumPicture->update();
    readoutLabel->setBackgroundColor(reading.background);
    readoutLabel->setTextColor(reading.text);
    readoutLabel->setCaption(reading.caption);
}
