// The colour-code readout on the main window's spectrum strip: a left click draws a
// wavelength ruler and reports the colour number and the wavelength under the mouse.
#include "app/main_window.h"
#include "platform/model/conversions.h"

namespace {

// The strip's user rectangle while the ruler is in use: x in nanometres, y down to 5730.
constexpr double kLeftNm = 380;
constexpr double kRightNm = 760;
constexpr double kHeight = 5730;
// The ruler's base line at half height, and the lengths of its three kinds of ticks.
constexpr double kBaseY = 2865;
constexpr double kShortTickY = 2915;
constexpr double kMediumTickY = 2945;
constexpr double kLongTickY = 2965;

const QString kWavelengthWords = QStringLiteral("                  длина волны ");
const QString kNanometres = QStringLiteral(" нм");

}  // namespace

void Form3::Picture1_MouseDown(int button, double x, double y)
{
    Surface& strip = Picture1->surface();
    // The press arrives in the rectangle in force before this line: the first press after
    // load still measures 380..780 nm across the strip.
    strip.Scale(kLeftNm, 0, kRightNm, kHeight);
    strip.DrawWidth = 1;
    if (button == 2) {
        strip.Cls();
        return;
    }
    if (button != 1)
        return;
    // A slide never covers the strip while the strip takes clicks.
    Image[1]->setVisible(false);

    strip.PSet(kLeftNm, kBaseY, kBlack);
    strip.LineTo(780, kBaseY, kBlack);
    for (int i = 380; i <= 760; i += 2) {
        strip.PSet(i, kBaseY, kBlack);
        strip.LineTo(i, kShortTickY, kBlack);
        if (i % 10 == 0) {
            strip.PSet(i, kBaseY, kBlack);
            strip.LineTo(i, kMediumTickY, kBlack);
        }
        if (i % 50 == 0) {
            strip.PSet(i, kBaseY, kBlack);
            strip.LineTo(i, kLongTickY, kBlack);
            strip.PSet(i - 10, kLongTickY, strip.Point(x, y));
            strip.Print(Surface::item(i));
        }
    }

    // Read after the ruler: a click on a ruler line reads black, shown as white.
    colourCode = strip.Point(x, y);
    if (colourCode < 1)
        colourCode = kWhite;
    Label3->setBackColor(num::roundHalfEven(colourCode));
    Label3->setForeColor(x > 580 && x < 630 ? kBlack : kWhite);
    Label3->setCaption(num::Str(colourCode) + kWavelengthWords + num::Str(num::Int(x)) + kNanometres);
}
