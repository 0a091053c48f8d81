// "Исследование", the workbench's default scene: a grating spaced by the period d of
// the text box, white light falling on it, a screen with a millimetre ruler, the white
// central maximum, and the first-order rays of the colour last picked, with the
// readouts of its wavelength and leg Y.

#include "platform/model/conversions.h"
#include "workbench/model/grating.h"
#include "workbench/model/workbench_texts.h"
#include "workbench/workbench_window.h"

namespace {
constexpr Colour kSceneBack = hexColour(0xE0E0E0);
}  // namespace

class Form1::ResearchLoop final : public FrameLoop {
public:
    explicit ResearchLoop(Form1& form) : form(form) {}
    bool keepRunning() override { return form.sceneRunning; }
    void draw() override { form.researchFrame(); }
    double waitSeconds() override { return form.frameWait(); }
    void afterWait() override { form.стирание(); }
    void finished() override
    {
        form.sceneEnded(this);
        if (legReadoutAtEnd)
            form.Label4->setCaption(workbench::legReadoutText(form.pickY));
    }

    // Started by a pick on the upper strip: shows the leg of the pick when it ends.
    bool legReadoutAtEnd = false;

private:
    Form1& form;
};

void Form1::Command4_Click()
{
    sceneRunning = false;
    Picture1->surface().Cls();
    upperStripPick = true;
    lowerStripPick = false;
    picturePick = false;
    spectrumShown = false;
    Command6->setEnabled(true);
    Command8->setCaption(workbench::text::helpCaption);
    gratingPeriod = num::Val(Text1->text());
    Исследование();
}

void Form1::Исследование(bool legReadoutAtEnd)
{
    sceneRunning = true;
    Surface& s = Picture1->surface();
    s.setBackColor(kSceneBack);
    Label1->setCaption(workbench::researchTaskText(Text4->text(), gratingPeriod));
    s.Scale(0, -200, 1000, 200);
    frameFactor = 0.8;
    s.DrawWidth = 1;
    drawSceneAxis(5, 100, 200);
    Check1->setValue(1);

    // A research scene that interrupts another research scene would leave the older one
    // waiting only to repeat, when everything ends, the same erase from the same window
    // state. So the waiting one carries on as the new scene: its next erase covers both.
    // Dragging the window's edge or picking a thousand times then keeps one loop, not a
    // thousand.
    if (!sceneStack.empty())
        if (auto* running = dynamic_cast<ResearchLoop*>(sceneStack.back())) {
            running->legReadoutAtEnd = running->legReadoutAtEnd || legReadoutAtEnd;
            researchFrame();
            return;
        }
    auto loop = std::make_unique<ResearchLoop>(*this);
    loop->legReadoutAtEnd = legReadoutAtEnd;
    FrameLoop* raw = loop.get();
    pushScene(std::move(loop), raw);
}

void Form1::researchFrame()
{
    Surface& s = Picture1->surface();
    const double spacing = workbench::gratingSpacing(gratingPeriod);
    const int nm = wavelength;

    s.DrawWidth = 3;
    for (int i = 0; i <= 9; ++i)
        segment(200, spacing * i, 200, spacing * i + nm / 200.0, kBlack);
    for (int i = 0; i <= 9; ++i)
        segment(200, -spacing * i, 200, -spacing * i - nm / 200.0, kBlack);
    s.DrawWidth = 1;

    // The rays of the active pick: from the two slit points next to the axis to the screen.
    auto rays = [&](workbench::PickSource source, Colour dot, Colour ray) {
        const workbench::RayEnds ends = workbench::researchRayEnds(source, pickHeight);
        for (const auto& [slitY, endY] : {std::pair{-spacing, ends.upper}, std::pair{spacing, ends.lower}}) {
            s.PSet(200, slitY, dot);
            s.LineTo(700, endY, ray);
            s.DrawWidth = 3;
            rightward(100, ray);
            s.DrawWidth = 1;
        }
    };
    if (upperStripPick) {
        pickHeight = static_cast<int>(num::Int(pickY));
        drawColour = upperPickColour;
        rayDivisor = workbench::researchRayDivisor(workbench::PickSource::UpperStrip);
        rays(workbench::PickSource::UpperStrip, drawColour, drawColour);
        stripReadout();
    }
    if (lowerStripPick) {
        pickHeight = static_cast<int>(num::Int(pickY));
        drawColour = lowerPickColour;
        rayDivisor = workbench::researchRayDivisor(workbench::PickSource::LowerStrip);
        rays(workbench::PickSource::LowerStrip, drawColour, drawColour);
        stripReadout();
    }
    if (picturePick && !spectrumShown) {
        pickHeight = static_cast<int>(num::Int(pickY));
        rayDivisor = workbench::researchRayDivisor(workbench::PickSource::Surface);
        rays(workbench::PickSource::Surface, drawColour, readoutColour);
        surfaceReadout();
    }

    centralMaximumAndScreen(spacing);

    rulerStep = 5;
    drawRuler(kSceneBack, Text4->text() == workbench::text::secondOrder ? 2 : 1);
    s.DrawWidth = 1;
}

void Form1::стирание()
{
    Surface& s = Picture1->surface();
    if (upperStripPick || lowerStripPick || picturePick) {
        const double spacing = workbench::gratingSpacing(gratingPeriod);
        s.DrawWidth = 1;
        segment(200, -spacing, 700, -pickHeight / rayDivisor, kSceneBack);
        segment(200, spacing, 700, pickHeight / rayDivisor, kSceneBack);
        s.DrawWidth = 3;
    }
    stripsFollowCheck();
    s.DrawWidth = 3;
    segment(700, 0, 800, 0, kSceneBack);
    s.DrawWidth = 1;
}
