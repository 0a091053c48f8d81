// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program's home window: the title label, the buttons that open every other part of
// the program, the picture area with the spectrum strip or a slide, and "Выход".

#include "app/colour_code_scene.h"
#include "platform/window.h"
#include "platform/navigator.h"

#include <array>

class MainWindow final : public Window {
    Q_OBJECT
public:
    // The design size of the window's inner area (the start-up benchmark's empty window
    // takes it too).
    static constexpr QSize kDesignSize{989, 567};

    explicit MainWindow(WindowRegistry& forms);
    bool isMainWindow() const override { return true; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    // The state every window of this kind starts in.
    void setInitialState();
    // The title label's font after load, after every resize and for the film help, points.
    static constexpr double kTitlePoints = 12;
    // The picture area at the top left, design pixels: the spectrum strip or a slide fills it.
    static constexpr QRectF kPictureArea{8, 16, 577, 382};

    void createControls();
    void connectControls();

    void exitProgram();
    void openResearch();
    void openWaveOpticsProblems();
    void openQuantumProblems();
    void openRefractionProblems();
    void openSpectraExamples();
    void showProgramHelp();
    void openSlideTests();
    void showRainbow();
    void showAbout();

    // Slides and the film help (main_window_slides.cpp).
    void createSlides();
    void onSlideChanged();
    void showFilmHelp();

    // The colour-code readout on the spectrum strip (colour_code.cpp).
    void onSpectrumPressed(Qt::MouseButton button, QPointF at);

    // The two-step password in front of a problem set and the journal (access_prompt.cpp).
    bool passAccessPrompt();
    void askAccess(ProblemSet problemSet);
    // The journal needs the teacher's password as well.
    void openJournal();
    // The teacher's access number; the default when the setting is not one digit.
    int accessNumber();

    Button* exitButton = nullptr;
    Button* researchButton = nullptr;
    Button* filmButton = nullptr;
    Button* waveOpticsButton = nullptr;
    Button* spectraExamplesButton = nullptr;
    Button* helpButton = nullptr;
    Button* slideTestsButton = nullptr;
    Button* rainbowButton = nullptr;
    Button* quantumButton = nullptr;
    Button* refractionButton = nullptr;
    Button* journalButton = nullptr;  // the teacher's journal, behind the password
    Label* titleLabel = nullptr;
    Label* colourCaptionLabel = nullptr;
    Label* readoutLabel = nullptr;
    Label* slideCaptionLabel = nullptr;
    ScrollBar* slideBar = nullptr;
    PictureWidget* spectrumPicture = nullptr;
    // Slide k (1..13) sits at index k - 1.
    std::array<ImageView*, 13> slides{};
    ImageView* badge = nullptr;
    ColourCodeScene colourCodeScene_;
    // A setting that is not one digit has been reported (once a run is enough).
    bool accessNumberRefused_ = false;
};
