// "Дифракция": white light falls on a grating at x = 200; the first-order rays of the
// scroll-bar wavelength pass a lens at x = 500 and meet on a screen at x = 700 with a
// millimetre ruler. With "Спектр" ticked the marks of every wavelength visited stay.

#include "platform/model/conversions.h"
#include "workbench/model/grating.h"
#include "workbench/model/workbench_texts.h"
#include "workbench/workbench_window.h"

namespace {
constexpr Colour kSceneBack = hexColour(0xE0E0E0);
}  // namespace

class Form1::DiffractionLoop final : public FrameLoop {
public:
    explicit DiffractionLoop(Form1& form) : form(form) {}
    bool keepRunning() override { return form.sceneRunning; }
    void draw() override { frameNm = form.diffractionFrame(); }
    double waitSeconds() override { return form.frameWait(); }
    void afterWait() override { form.diffractionErase(frameNm); }
    void finished() override { form.sceneEnded(this); }

private:
    Form1& form;
    int frameNm = 0;
};

void Form1::Command2_Click()
{
    diffractionStart();
    auto loop = std::make_unique<DiffractionLoop>(*this);
    FrameLoop* raw = loop.get();
    pushScene(std::move(loop), raw);
}

void Form1::diffractionStart()
{
    sceneRunning = true;
    gratingPeriod = num::Val(Text1->text());
    upperStripPick = false;
    Command8->setCaption(workbench::text::helpCaption);
    Command6->setEnabled(false);

    Surface& s = Picture1->surface();
    s.setBackColor(kSceneBack);
    Label1->setCaption(workbench::text::diffractionTitle);
    s.Scale(0, -200, 1000, 200);
    frameFactor = 0.8;

    s.DrawWidth = 1;
    segment(0, -200, 0, 200, kBlack);
    // Red top row for 761 nm, violet bottom row for 380 nm.
    Picture3->surface().Scale(500, 761, 550, 380);
    drawSceneAxis(0, 100, 200);
    Check1->setValue(0);
}

int Form1::diffractionFrame()
{
    Surface& s = Picture1->surface();
    stripsFollowCheck();
    wavelength = HScroll1->value();
    const int nm = wavelength;
    drawColour = Picture3->surface().Point(510, nm + 2);
    readoutColour = drawColour;

    // The grating: the dashes below the axis are twice as long as those above.
    s.DrawWidth = 3;
    for (int i = 0; i <= 9; ++i)
        segment(200, 20 * i, 200, 20 * i + nm / 100.0, kBlack);
    for (int i = 0; i <= 9; ++i)
        segment(200, -20 * i, 200, -20 * i - nm / 200.0, kBlack);

    rayDivisor = workbench::kDiffractionRayDivisor;
    s.DrawWidth = 1;
    const double mark = workbench::diffractionMarkY(nm);
    for (int i = 1; i <= 3; ++i) {
        segment(200, -20 * i, 500, -workbench::diffractionLensY(nm, i), drawColour);
        s.LineTo(700, -mark, drawColour);
        s.DrawWidth = 3;
        rightward(100, drawColour);
        s.DrawWidth = 1;
    }
    for (int i = 1; i <= 3; ++i) {
        segment(200, 20 * i, 500, workbench::diffractionLensY(nm, i), readoutColour);
        s.LineTo(700, mark, readoutColour);
        s.DrawWidth = 3;
        rightward(100, readoutColour);
        s.DrawWidth = 1;
    }
    s.DrawWidth = 3;
    segment(700, 0, 800, 0, readoutColour);

    s.DrawWidth = 1;
    for (int i = 0; i <= 9; ++i)
        segment(0, 20 * i, 200, 20 * i, kWhite);
    for (int i = 0; i <= 9; ++i)
        segment(0, -20 * i, 200, -20 * i, kWhite);

    // The screen and the lens, drawn as a double arrow.
    s.DrawWidth = 3;
    segment(700, -200, 700, 200, kBlack);
    for (const double sign : {-1.0, 1.0}) {
        segment(500, 0, 500, 190 * sign, kBlack);
        s.LineTo(490, 180 * sign, kBlack);
        s.LineTo(500, 190 * sign, kBlack);
        s.LineTo(510, 180 * sign, kBlack);
    }

    segment(700, 0, 800, 0, kWhite);
    s.DrawWidth = 1;
    segment(700, -200, 700, 200, kBlack);

    rulerStep = 5;
    drawRuler(kSceneBack, 1);
    s.DrawWidth = 1;
    return nm;
}

void Form1::diffractionErase(int nm)
{
    if (paused)
        return;
    Surface& s = Picture1->surface();
    s.DrawWidth = 1;
    segment(200, -200, 200, 200, kSceneBack);
    const double mark = workbench::diffractionMarkY(nm);
    for (const double sign : {-1.0, 1.0})
        for (int i = 1; i <= 3; ++i) {
            segment(200, 20 * i * sign, 500, workbench::diffractionLensY(nm, i) * sign, kSceneBack);
            s.LineTo(700, mark * sign, kSceneBack);
        }
    // With "Спектр" ticked the first-order marks build up the spectrum.
    if (Check1->value() == 0) {
        s.DrawWidth = 3;
        segment(700, -mark, 800, -mark, kSceneBack);
        segment(700, mark, 800, mark, kSceneBack);
    }
    s.DrawWidth = 3;
    segment(700, 0, 800, 0, kSceneBack);
    s.DrawWidth = 1;
}
