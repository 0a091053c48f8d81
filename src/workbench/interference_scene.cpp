// "Интерференция": a plane wave meets a barrier with two slits at x = 200, circular
// wave fronts spread from both slits to a screen at 700 + λ/10, where the central and
// the first-order maxima are marked. The wavelength follows the scroll bar every frame.

#include "optics/colour_model.h"
#include "platform/model/conversions.h"
#include "workbench/model/grating.h"
#include "workbench/model/workbench_texts.h"
#include "workbench/workbench_window.h"

namespace {
constexpr Colour kSceneBack = hexColour(0xE0E0E0);
constexpr int kFronts = 20;     // wave fronts drawn from each slit
constexpr double kSlitY = 20;   // the slits' centres lie at ±20
}  // namespace

class Form1::InterferenceLoop final : public FrameLoop {
public:
    explicit InterferenceLoop(Form1& form) : form(form) {}
    bool keepRunning() override { return form.sceneRunning; }
    void draw() override { frameNm = form.interferenceFrame(); }
    double waitSeconds() override { return form.frameWait(); }
    // The erase uses the wavelength of its own frame, whatever the scroll bar says now.
    void afterWait() override { form.interferenceErase(frameNm); }
    void finished() override { form.sceneEnded(this); }

private:
    Form1& form;
    int frameNm = 0;
};

void Form1::Command3_Click()
{
    interferenceStart();
    auto loop = std::make_unique<InterferenceLoop>(*this);
    FrameLoop* raw = loop.get();
    pushScene(std::move(loop), raw);
}

void Form1::interferenceStart()
{
    sceneRunning = true;
    upperStripPick = false;
    gratingPeriod = num::Val(Text1->text());
    Command8->setCaption(workbench::text::helpCaption);
    Command6->setEnabled(false);

    Surface& s = Picture1->surface();
    s.setBackColor(kSceneBack);
    Label1->setCaption(workbench::text::interferenceTitle);
    s.Scale(0, -200, 1000, 200);
    frameFactor = 0.8;

    s.DrawWidth = 1;
    segment(0, -200, 0, 200, kBlack);
    drawSceneAxis(0, 1, 1);
    Check1->setValue(0);
}

int Form1::interferenceFrame()
{
    Surface& s = Picture1->surface();
    stripsFollowCheck();
    wavelength = HScroll1->value();
    drawColour = optics::bandColour(wavelength, drawColour);
    const int nm = wavelength;
    const workbench::InterferenceGeometry g = workbench::interferenceGeometry(nm, piApprox);

    // The barrier: a short dash on each side of the axis, then the slit, then the wall.
    s.DrawWidth = 3;
    for (int i = 0; i <= 1; ++i)
        segment(200, kSlitY * i, 200, kSlitY * i + g.slitDash, kBlack);
    s.LineTo(200, s.CurrentY + 200, kBlack);
    for (int i = 0; i <= 1; ++i)
        segment(200, -kSlitY * i, 200, -kSlitY * i - g.slitDash, kBlack);
    s.LineTo(200, s.CurrentY - 200, kBlack);

    // Each front starts with a dot at the slit's centre. The fronts never reach the
    // centre, so the twenty dots are one: it is set once.
    waveStep = g.waveStep;
    s.PSet(200, -kSlitY, kBlack);
    for (int i = 1; i <= kFronts; ++i)
        s.Circle(200, -kSlitY, i * waveStep, drawColour, g.arcStart, g.arcEnd);
    segment(g.screenX, -g.firstOrderY, g.screenX + 100, -g.firstOrderY, drawColour);
    segment(g.screenX, -200, g.screenX, 200, kBlack);
    s.DrawWidth = 5;
    segment(g.screenX, 0, g.screenX + 100, 0, drawColour);
    s.DrawWidth = 3;

    s.PSet(200, kSlitY, kBlack);
    for (int i = 1; i <= kFronts; ++i)
        s.Circle(200, kSlitY, i * waveStep, drawColour, g.arcStart, g.arcEnd);
    segment(g.screenX, g.firstOrderY, g.screenX + 100, g.firstOrderY, drawColour);
    s.DrawWidth = 5;
    segment(g.screenX, 0, g.screenX + 100, 0, drawColour);

    s.DrawWidth = 1;
    for (int i = 0; i <= 9; ++i)
        segment(0, 20 * i, 200, 20 * i, drawColour);
    for (int i = 0; i <= 9; ++i)
        segment(0, -20 * i, 200, -20 * i, drawColour);
    return nm;
}

void Form1::interferenceErase(int nm)
{
    Surface& s = Picture1->surface();
    if (!paused) {
        const workbench::InterferenceGeometry g = workbench::interferenceGeometry(nm, piApprox);
        const workbench::ArcSpan erase = workbench::interferenceEraseArc(piApprox);
        // A thin line only: the barrier's edges stay until the next frame covers them.
        s.DrawWidth = 1;
        segment(200, -200, 200, 200, kSceneBack);
        // Twice the width of the fronts, over a wider angle than any wavelength draws.
        s.DrawWidth = 6;
        for (const double centreY : {-kSlitY, kSlitY}) {
            s.PSet(200, centreY, kSceneBack);
            for (int i = 1; i <= kFronts; ++i)
                s.Circle(200, centreY, i * g.waveStep, kSceneBack, erase.start, erase.end);
        }
        segment(g.screenX, -g.firstOrderY, g.screenX + 100, -g.firstOrderY, kSceneBack);
        segment(g.screenX, g.firstOrderY, g.screenX + 100, g.firstOrderY, kSceneBack);
        s.DrawWidth = 5;
        segment(g.screenX, 0, g.screenX + 100, 0, kSceneBack);
        segment(g.screenX, -200, g.screenX, 200, kSceneBack);
    }
    s.DrawWidth = 1;
}
