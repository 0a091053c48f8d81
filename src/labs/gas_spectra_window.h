// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The gas spectra: the emission and absorption lines of nine gases over a continuous
// spectrum, with an adjustable collimator slit and a wavelength readout on a click. It
// serves the demonstration (opened from the main window), laboratory work No. 7 (opened
// from the workbench, where clicks leave marks) and the gas-mixture quiz. The opener
// names the mode, which the window's title and its mode label show.

#include "labs/model/gas_display_scene.h"
#include "labs/model/lab_results.h"
#include "platform/window.h"
#include "platform/navigator.h"
#include "platform/services.h"

#include <array>
#include <functional>
#include <memory>
#include <optional>

class GasSpectraWindow final : public Window {
    Q_OBJECT
public:
    explicit GasSpectraWindow(WindowRegistry& forms);
    // Opened as the demonstration or as the laboratory work.
    void open(GasSpectraMode mode);

    // A display (or the quiz) runs: its timer is armed for the next pass.
    bool displayRunning() const;

protected:
    void hideEvent(QHideEvent* event) override;

private:
    // The state every window of this kind starts in.
    void setInitialState();
    void onBackgroundClicked();
    void createControls();
    void connectControls();

    void startOrStop();  // "Пуск" / "Стоп"
    void stopDisplay();
    void clear();        // "Очистить"
    void startQuiz();    // "Смесь газов"
    void onGasTicked(int checkBox);
    void onMixtureBoxTicked();
    void onSlitChanged();
    void onPicturePressed(Qt::MouseButton button, QPointF at);
    void showAbout();

    bool laboratoryMode() const { return mode_ == GasSpectraMode::Laboratory; }
    // The mode, shown by the title and the mode label.
    void setMode(GasSpectraMode mode);
    void untickAll();
    // The display: a pass draws every ticked element at once; the timer ends its wait, the
    // drawing is erased while showing and the next pass follows, until the display stops.
    // Then what follows the display runs (the quiz's end); a display started while one runs
    // takes over the timer, and what followed the first runs after its own.
    void runDisplay(std::function<void()> afterDisplay);
    void pass();
    void endOfPass();
    void showSlitWidth();
    // The picture is painted again when what it shows has changed.
    void refreshPicture();
    // The class journal: a quiz that was answered, a laboratory observation with marks.
    void finishQuiz();
    void recordObservation();

    std::array<CheckBox*, 11> checks_{};  // by the gases' check-box numbers 1..10
    Label* messageLabel = nullptr;        // instructions and readout
    Label* slitLabel = nullptr;
    Label* absorptionLabel = nullptr;     // "Спектр  поглощения", or the element last ticked
    Label* emissionLabel = nullptr;       // "Спектр  излучения"
    Label* modeLabel = nullptr;           // the mode, named by the opener
    Label* labTitleLabel = nullptr;
    ScrollBar* slitBar = nullptr;        // slit width in tenths of a millimetre, 1..10
    Button* quizButton = nullptr;  // "Смесь газов"
    Button* clearButton = nullptr;
    Button* startButton = nullptr;  // "Пуск" / "Стоп"
    PictureWidget* spectrumPicture = nullptr;
    ImageView* badge = nullptr;

    GasDisplayScene display_;
    GasDisplayScene::Shown shownOnPicture_;
    bool refreshPending_ = false;
    bool running_ = false;      // the display goes on while set
    bool showing_ = false;      // a display is on: a pass erases its drawing at its end
    bool mixtureMode_ = false;  // the quiz: emission lines only, no erasing, ticks cleared each pass
    int slitWidth_ = 3;         // pen width of the lines, pixels
    double passSeconds_ = 1;    // a pass lasts passSeconds × 0.005 s
    std::optional<GasSpectraMode> mode_;  // none until an opener names it
    QString colourName_;
    QString elementTask_;
    // The running quiz's answer, until it is recorded.
    std::optional<lab_results::MixtureAnswer> quizAnswer_;
    std::unique_ptr<Ticker> passTimer;
    std::function<void()> afterDisplay_;
};
