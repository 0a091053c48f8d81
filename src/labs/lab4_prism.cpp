// Form10: the prism animation and the chart comparing the measurements.

#include "labs/lab4_texts.h"
#include "labs/lab4_window.h"

void Form10::Command4_Click()
{
    Picture2->setVisible(true);
    Picture2->surface().Scale(0, 0, 380, 100);
    Surface& s = Picture1->surface();
    s.Scale(-300, -300, 300, 300);
    s.Cls();
    comparisonReady = false;
    s.setBackColor(lab4::kGlass);
    circleRadius = 100;
    prismSpeed = 5;
    frameCounter = 1;
    measureCount = 1;  // the next "Пуск" writes row 2
    Рисунок2();
}

void Form10::Рисунок2()
{
    Command2->setCaption(lab4::text::kStop);
    prismRunning = true;
    Picture1->surface().DrawWidth = 3;
    auto loop = std::make_unique<FrameSteps>();
    loop->running = [this] { return prismRunning; };
    loop->frame = [this] { drawPrismFrame(); };
    loop->wait = [this] { return lab4::prismWaitSeconds(prismSpeed); };
    prismLoops.start(std::move(loop));
}

// One frame: the prism, white light onto its left face, one colour of the strip
// through it to the screen. Each colour bends a little more than the one before, so
// the frames build up a fan; nothing is erased.
void Form10::drawPrismFrame()
{
    Surface& s = Picture1->surface();
    prismSpeed = lab4::prismSpeed(HScroll1->value());

    // A triangle with its apex at (0, −100) and its base on the x axis.
    s.PSet(-100, 0, kBlack);
    s.LineStep(0, 0, 100, -100, kBlack);
    s.LineStep(0, 0, 100, 100, kBlack);
    s.LineStep(0, 0, -200, 0, kBlack);

    frameCounter = lab4::nextFrameCounter(frameCounter);
    const double c = frameCounter;
    // From the red part of the strip towards its violet end as c grows.
    rayColour = Picture2->surface().Point(350 - c, 5);

    s.PSet(-200, -15, kWhite);
    s.LineStep(0, 0, 170, -55, kWhite);  // to (−30, −70) on the left face

    s.PSet(-30, -70, rayColour);
    s.LineStep(0, 0, 56 + c / 15, c / 15, rayColour);            // inside the glass
    s.LineStep(0, 0, 170 - c / 15, 20 + c / 5, rayColour);       // to the screen at x = 196
    s.LineStep(0, 0, 50, 0, rayColour);

    // The screen at x = 196.
    s.PSet(s.CurrentX - 50, s.CurrentY, kBlack);
    s.LineStep(0, 0, 0, 100, kBlack);
    s.LineStep(0, 0, 0, -200, kBlack);
}

void Form10::Command5_Click()
{
    if (!comparisonReady)
        return;
    Surface& s = Picture1->surface();
    s.Scale(0, 0, 5, 40);
    s.Cls();
    nSum = 0;
    const std::vector<lab4::ChartBar> bars = lab4::chartBars(results, measureCount);
    // Per row, boxes from n towards Δn (green) and towards 2n + Δn (red), labelled
    // n − Δn and n + Δn, and a marker at n; the last bar is the mean.
    for (const lab4::ChartBar& bar : bars) {
        s.PSet(bar.n, bar.y, kBlack);
        s.LineStep(0, 0, bar.dn - bar.n, 1, lab4::kChartLow, Surface::Box::Filled);
        s.Print(bar.low);
        s.PSet(bar.n, bar.y, kBlack);
        s.LineStep(0, 0, bar.n + bar.dn, 1, lab4::kChartHigh, Surface::Box::Filled);
        s.Print(bar.high);
        s.PSet(bar.n, bar.y + 2, kBlack);
        s.LineStep(0, 0, 0, -3, kBlack);
        s.PSet(s.CurrentX, s.CurrentY, kBlack);
        s.Print(bar.value);
    }
    // The sum of the rows' n ends as their mean.
    nSum = lab4::chartMean(results, measureCount).value_or(0);
    comparisonReady = false;
}
