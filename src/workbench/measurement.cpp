// The measuring side of the workbench: the spectrum pass of "Спектр", the picks on the
// drawing and on the two strips, the computed wavelength and the readouts.

#include "optics/colour_model.h"
#include "platform/model/conversions.h"
#include "workbench/model/grating.h"
#include "workbench/model/workbench_texts.h"
#include "workbench/workbench_window.h"

#include <cmath>

namespace {
constexpr Colour kSceneBack = hexColour(0xE0E0E0);
constexpr Colour kGrey = rgbColour(128, 128, 128);
}  // namespace

// ---------------------------------------------------------------- spectrum pass

void Form1::Command6_Click()
{
    Surface& s = Picture1->surface();
    // sceneRunning is what the running frame loop's keepRunning returns, so clearing it ends an
    // interference animation.
    sceneRunning = false;
    upperStripPick = true;
    spectrumShown = true;
    setStripsVisible(true);
    Label1->setCaption(workbench::text::spectrumTask);
    s.Scale(0, -200, 1000, 200);
    frameFactor = 0.8;
    s.DrawWidth = 1;
    drawSceneAxis(5, 100, 200);

    // After a pick on the lower strip, the pass is reset to every nanometre from 380 to 758.
    // Otherwise it keeps whatever range it already holds, and only the strips' scales are set,
    // which run in opposite directions.
    if (lowerStripPick) {
        passFirst = 380;
        passLast = 758;
        passStep = 1;
    } else {
        Picture3->surface().Scale(500, 380, 550, 758);
        Picture4->surface().Scale(500, 758, 550, 380);
    }

    const double spacing = workbench::gratingSpacing(gratingPeriod);
    // The bounds are read once, so the loop runs over a fixed range.
    const int first = passFirst;
    const int last = passLast;
    const int step = passStep;
    for (int n = first; n <= last; n += step) {
        s.DrawWidth = 3;
        for (int i = 0; i <= 9; ++i)
            segment(200, spacing * i, 200, spacing * i + wavelength / 200.0, kBlack);
        for (int i = 0; i <= 9; ++i)
            segment(200, -spacing * i, 200, -spacing * i - wavelength / 200.0, kBlack);

        wavelength = n;
        rayDivisor = workbench::kStripRayDivisor;
        // Both strips are sampled at x = 510 on their own rows for n. The lower strip's colour
        // goes on the upper ray, and the upper strip's colour goes on the lower one.
        drawColour = Picture3->surface().Point(510, workbench::passUpperSample(n));
        readoutColour = Picture4->surface().Point(510, workbench::passLowerSample(n));

        const double r = workbench::passRadius(n);
        s.DrawWidth = 1;
        // Each ray runs from its slit at ±spacing on x = 200 to height ±r on the screen at x =
        // 700, then continues 100 units as a thick mark.
        segment(200, spacing, 700, r, readoutColour);
        s.DrawWidth = 3;
        rightward(100, readoutColour);
        s.DrawWidth = 1;
        segment(200, -spacing, 700, -r, drawColour);
        s.DrawWidth = 3;
        rightward(100, drawColour);
        s.DrawWidth = 1;

        for (int i = 0; i <= 9; ++i) {
            segment(200, 20 * i, 200, 20 * i + n / 100.0, kBlack);
            segment(200, -20 * i, 200, -20 * i - n / 200.0, kBlack);
        }
    }

    // Drawn after the loop so the central maximum and the ruler lie on top of every ray.
    centralMaximumAndScreen(spacing);
    drawRuler(kGrey, 1);
    s.DrawWidth = 1;
}

// ---------------------------------------------------------------- picks

void Form1::Picture1_MouseDown(int, double x, double y)
{
    picturePick = true;
    lowerStripPick = false;
    upperStripPick = false;
    picturePickColour = Picture1->surface().Point(x, y);
    readoutColour = picturePickColour;
    // Only the distance from the axis matters, so a press above and a press below the axis at the
    // same height give the same pick.
    pickY = std::abs(y);
    // A pick on the drawing uses 5 units per mm, while the strips use 20.
    unitsPerMm = 5;

    // Right after a spectrum pass any press counts; later only a press on the colour
    // last picked on a strip.
    const bool counts = spectrumShown || picturePickColour == lowerPickColour || picturePickColour == upperPickColour;
    if (counts) {
        // When the press does not count, measuredNm keeps its previous value and the readout only
        // asks for a colour.
        measuredNm = workbench::surfaceMeasuredNm(pickY, gratingPeriod);
        setLabel4(readoutColour, workbench::surfaceReadoutText(measuredNm));
    } else {
        setLabel4(readoutColour, workbench::text::chooseColour);
    }
    // Only the first press after a pass counts regardless of colour; the mouse-up also clears this
    // flag.
    spectrumShown = false;
    Исследование();
}

void Form1::Picture1_MouseUp(int, double, double) { spectrumShown = false; }

void Form1::Picture3_MouseDown(int, double x, double y)
{
    upperStripPick = true;
    picturePick = false;
    lowerStripPick = false;
    // The pick's point came in the strip's old rectangle; the colour is read under the new one.
    Picture3->surface().Scale(500, 761, 550, 381);
    upperPickColour = Picture3->surface().Point(x, y);
    readoutColour = upperPickColour;
    pickY = std::abs(y);
    unitsPerMm = 20;
    Исследование(true);
}

void Form1::Picture4_MouseDown(int, double x, double y)
{
    lowerStripPick = true;
    picturePick = false;
    upperStripPick = false;
    Picture4->surface().Scale(500, 381, 550, 761);
    lowerPickColour = Picture4->surface().Point(x, y);
    readoutColour = lowerPickColour;
    pickY = std::abs(y);
    unitsPerMm = 20;
    Исследование();
}

// ---------------------------------------------------------------- readouts

void Form1::Вычисление()
{
    // The last argument tells computedWavelength whether the last pick was on a strip rather than
    // on the drawing.
    measuredNm = workbench::computedWavelength(pickY, gratingPeriod, upperStripPick || lowerStripPick);
}

void Form1::stripReadout()
{
    Вычисление();
    // textSlots[1] is passed in and replaced by the band name for the new wavelength.
    textSlots[1] = optics::bandName(measuredNm, optics::NameTable::Workbench, textSlots[1]);
    readoutColour = optics::legibleColour(readoutColour);
    setLabel4(readoutColour, workbench::stripReadoutText(measuredNm, textSlots[1]));
    Label5->setCaption(workbench::text::legY);
    Text2->setText(workbench::legText(pickHeight, unitsPerMm, Text4->text() == workbench::text::secondOrder));
}

void Form1::surfaceReadout()
{
    Вычисление();
    textSlots[1] = optics::bandName(measuredNm, optics::NameTable::Workbench, textSlots[1]);
    Label5->setCaption(workbench::text::legY);
    // Same as stripReadout, but it leaves Label4 and readoutColour untouched.
    Text2->setText(workbench::legText(pickHeight, unitsPerMm, Text4->text() == workbench::text::secondOrder));
}
