// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// «Волновая картина»: the moving field behind N slits, the screen with its intensity graph
// and ruler, and the controls of the light, the slits and the time. The window wires its
// controls to the model (waves::WaveModel); the scenes paint from it. While the field runs
// one timer advances the model at kFramesPerSecond; paused or hidden, nothing runs.

#include "platform/window.h"
#include "platform/navigator.h"
#include "waves/model/field_scene.h"
#include "waves/model/screen_scene.h"
#include "waves/model/wave_model.h"

#include <array>
#include <memory>

class Ticker;

namespace waves {
class ScenePicture;
class RulerGraph;
}  // namespace waves

class WaveWindow final : public Window {
    Q_OBJECT
public:
    explicit WaveWindow(WindowRegistry& forms);
    ~WaveWindow() override;

    // Opens the window with the workbench's wavelength and period; from then on the window
    // keeps its own values.
    void openWith(const WaveSetup& setup);

    const waves::WaveModel& model() const { return model_; }

protected:
    void hideEvent(QHideEvent* event) override;

private:
    void createControls();
    void createSlitOptions();
    void createSliders();
    void connectControls();
    void connectModel();

    // ---- handlers
    void toggleRunning();
    void stepOnce();
    // The model changed: what shows it follows.
    void showRunning(bool running);
    void showLight();
    void showScreen();
    void showRuler();
    void showValues();

    waves::WaveModel model_;
    waves::FieldScene fieldScene{model_};
    waves::ScreenScene screenScene{model_};
    std::unique_ptr<Ticker> frameTimer;

    // ---- controls
    waves::ScenePicture* fieldPicture = nullptr;
    waves::RulerGraph* graph = nullptr;
    Button* runButton = nullptr;   // «Пуск» / «Пауза»
    Button* stepButton = nullptr;  // «Шаг», while paused
    GroupBox* speedFrame = nullptr;
    RadioButton* slowOption = nullptr;
    RadioButton* normalOption = nullptr;
    GroupBox* slitsFrame = nullptr;
    std::array<RadioButton*, waves::kSlitCounts.size()> slitOptions{};
    Label* wavelengthLabel = nullptr;
    ScrollBar* wavelengthBar = nullptr;  // nm
    Label* periodLabel = nullptr;
    ScrollBar* periodBar = nullptr;  // µm
    Label* widthLabel = nullptr;
    ScrollBar* widthBar = nullptr;  // half micrometres
    Label* distanceLabel = nullptr;
    ScrollBar* distanceBar = nullptr;  // decimetres
    CheckBox* whiteCheck = nullptr;
    CheckBox* formulaCheck = nullptr;
    Label* ordersLabel = nullptr;  // the positions of the maxima
    Label* rulerLabel = nullptr;   // the ruler's reading
};
