// SPDX-License-Identifier: GPL-3.0-or-later
// The workbench's frame loops: thin adapters that run the scenes' frames and erases and
// show what the research scene reads out.

#include "platform/model/conversions.h"
#include "workbench/model/workbench_texts.h"
#include "workbench/workbench.h"

class Workbench::InterferenceLoop final : public FrameLoop {
public:
    explicit InterferenceLoop(Workbench& window) : window(window) {}
    bool keepRunning() override { return window.sceneRunning; }
    void draw() override
    {
        window.stripsFollowCheck();
        frameNm = window.takeScrollBarWavelength();
        window.interference->drawFrame(frameNm);
    }
    double waitSeconds() override { return window.frameWait(); }
    // The erase uses the wavelength of its own frame, whatever the scroll bar says now.
    void afterWait() override { window.interference->erase(frameNm, window.paused); }
    void finished() override { window.sceneEnded(); }
    Surface* frameSurface() override { return &window.drawing->surface(); }

private:
    Workbench& window;
    int frameNm = 0;
};

class Workbench::DiffractionLoop final : public FrameLoop {
public:
    explicit DiffractionLoop(Workbench& window) : window(window) {}
    bool keepRunning() override { return window.sceneRunning; }
    void draw() override
    {
        window.stripsFollowCheck();
        frameNm = window.takeScrollBarWavelength();
        window.diffraction->drawFrame(frameNm);
    }
    double waitSeconds() override { return window.frameWait(); }
    // With "Спектр" ticked the first-order marks build up the spectrum.
    void afterWait() override
    {
        window.diffraction->erase(frameNm, window.paused, window.spectrumCheck->isChecked());
    }
    void finished() override { window.sceneEnded(); }
    Surface* frameSurface() override { return &window.drawing->surface(); }

private:
    Workbench& window;
    int frameNm = 0;
};

class Workbench::ResearchLoop final : public FrameLoop {
public:
    explicit ResearchLoop(Workbench& window) : window(window) { window.researchLoops.insert(this); }
    ~ResearchLoop() override { window.researchLoops.remove(this); }
    bool keepRunning() override { return window.sceneRunning; }
    void draw() override { window.researchFrame(); }
    double waitSeconds() override { return window.frameWait(); }
    void afterWait() override { window.researchErase(); }
    void finished() override
    {
        window.researchLoops.remove(this);
        window.sceneEnded();
    }
    Surface* frameSurface() override { return &window.drawing->surface(); }

private:
    Workbench& window;
};

// ---------------------------------------------------------------- interference, diffraction

void Workbench::startInterference()
{
    sceneRunning = true;
    research->dropUpperStripPick();
    research->setGratingPeriod(num::typedNumber(periodText->text()));
    spectrumPassButton->setEnabled(false);
    taskLabel->setCaption(workbench::text::interferenceTitle);
    interference->start();
    spectrumCheck->setChecked(false);

    startScene(std::make_unique<InterferenceLoop>(*this));
}

void Workbench::startDiffraction()
{
    sceneRunning = true;
    research->setGratingPeriod(num::typedNumber(periodText->text()));
    research->dropUpperStripPick();
    spectrumPassButton->setEnabled(false);
    taskLabel->setCaption(workbench::text::diffractionTitle);
    diffraction->start();
    spectrumCheck->setChecked(false);

    startScene(std::make_unique<DiffractionLoop>(*this));
}

// ---------------------------------------------------------------- research

void Workbench::startResearch()
{
    sceneRunning = false;
    drawing->surface().clear();
    research->restart();
    spectrumPassButton->setEnabled(true);
    runResearch();
}

void Workbench::runResearch()
{
    sceneRunning = true;
    // Every start reads the period, so the task and the grating show the d in its box
    // from the first showing on.
    research->setGratingPeriod(num::typedNumber(periodText->text()));
    research->start();
    taskLabel->setCaption(workbench::researchTaskText(orderText->text(), research->gratingPeriod()));
    spectrumCheck->setChecked(true);

    // A research scene that interrupts another research scene would leave the older one
    // waiting only to repeat, when everything ends, the same erase from the same window
    // state. So the waiting one carries on as the new scene: its next erase covers both.
    // Dragging the window's edge or picking a thousand times then keeps one loop, not a
    // thousand.
    if (researchLoops.contains(scenes.top())) {
        researchFrame();
        return;
    }
    startScene(std::make_unique<ResearchLoop>(*this));
}

void Workbench::researchFrame()
{
    const workbench::ResearchReadouts shown = research->drawFrame(measurementFields());
    if (shown.measurement)
        showReadout(*shown.measurement);
    if (shown.leg) {
        legYLabel->setCaption(workbench::text::legY);
        legYText->setText(*shown.leg);
    }
}

void Workbench::researchErase()
{
    research->erase();
    stripsFollowCheck();
}

// ---------------------------------------------------------------- spectrum pass and picks

void Workbench::runSpectrumPass()
{
    sceneRunning = false;
    setStripsVisible(true);
    taskLabel->setCaption(workbench::text::spectrumTask);
    research->drawSpectrumPass();
}

void Workbench::onDrawingPressed(Qt::MouseButton, QPointF at)
{
    const double x = at.x();
    const double y = at.y();
    showReadout(research->pickOnDrawing(x, y));
    runResearch();
}

void Workbench::onDrawingReleased(Qt::MouseButton, QPointF) { research->releaseOnDrawing(); }

void Workbench::onUpperStripPressed(Qt::MouseButton, QPointF at)
{
    const double x = at.x();
    const double y = at.y();
    research->pickOnUpperStrip(x, y);
    runResearch();
}

void Workbench::onLowerStripPressed(Qt::MouseButton, QPointF at)
{
    const double x = at.x();
    const double y = at.y();
    research->pickOnLowerStrip(x, y);
    runResearch();
}
