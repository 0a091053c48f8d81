// SPDX-License-Identifier: GPL-3.0-or-later
// The colour-code readout on the main window's spectrum strip: a left click draws a
// wavelength ruler and reports the colour number and the wavelength under the mouse.
#include "app/main_window.h"
#include "app/main_window_texts.h"
#include "optics/colour_model.h"
#include "platform/model/conversions.h"

namespace {

// The strip's user rectangle: x in nanometres, the span the strip is drawn over.
constexpr double kLeftNm = 380;
constexpr double kRightNm = 760;
// The base line runs on beyond the last tick, to the strip's right edge and past it.
constexpr double kBaseLineEndNm = 780;
// The ruler's base line at half height (y in design pixels down the strip), and the ends
// of its three kinds of ticks: 3⅓, 5⅓ and 6⅔ pixels below it.
constexpr double kBaseY = 191;
constexpr double kShortTickY = kBaseY + 10.0 / 3;
constexpr double kMediumTickY = kBaseY + 16.0 / 3;
constexpr double kLongTickY = kBaseY + 20.0 / 3;
// Ticks every 2 nm, medium ones every 10 nm, long ones with a number every 50 nm; the
// number starts 10 nm left of its tick.
constexpr int kTickStepNm = 2;
constexpr int kMediumTickNm = 10;
constexpr int kLongTickNm = 50;
constexpr int kNumberOffsetNm = 10;

}  // namespace

void MainWindow::useStripScale() { spectrumPicture->surface().setUserRect(kLeftNm, 0, kRightNm, kPictureArea.height()); }

void MainWindow::onSpectrumPressed(Qt::MouseButton button, QPointF at)
{
    const double x = at.x();
    const double y = at.y();
    using namespace main_window_texts;
    Surface& strip = spectrumPicture->surface();
    useStripScale();
    strip.setPenWidth(1);
    if (button == Qt::RightButton) {
        strip.clear();
        return;
    }
    if (button != Qt::LeftButton)
        return;
    // A slide never covers the strip while the strip takes clicks.
    slides[0]->setVisible(false);
    drawRuler(x, y);

    // Read after the ruler: a click on a ruler line reads black, shown as white.
    QRgb background = strip.colourAt(x, y);
    if (!isColour(background) || colourCode(background) == 0)
        background = kWhite;
    // The text meant over the colour band of the wavelength; where it would not read on the
    // picked background it gives way to black or white.
    const QRgb meant = optics::textColourOver(x);
    readoutLabel->setBackgroundColor(background);
    readoutLabel->setTextColor(optics::readableTextColour(meant, background));
    readoutLabel->setCaption(num::toText(colourCode(background)) + kWavelengthWords + num::toText(num::Int(x)) + kNanometres);
}

void MainWindow::drawRuler(double x, double y)
{
    Surface& strip = spectrumPicture->surface();
    strip.drawPoint(kLeftNm, kBaseY, kBlack);
    strip.lineTo(kBaseLineEndNm, kBaseY, kBlack);
    for (int i = static_cast<int>(kLeftNm); i <= static_cast<int>(kRightNm); i += kTickStepNm) {
        strip.drawPoint(i, kBaseY, kBlack);
        strip.lineTo(i, kShortTickY, kBlack);
        if (i % kMediumTickNm == 0) {
            strip.drawPoint(i, kBaseY, kBlack);
            strip.lineTo(i, kMediumTickY, kBlack);
        }
        if (i % kLongTickNm == 0) {
            strip.drawPoint(i, kBaseY, kBlack);
            strip.lineTo(i, kLongTickY, kBlack);
            // The number's dot takes the colour under the mouse, as read at this moment.
            strip.drawPoint(i - kNumberOffsetNm, kLongTickY, strip.colourAt(x, y));
            strip.drawTextLine(Surface::item(i));
        }
    }
}
