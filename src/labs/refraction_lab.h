// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Lab 4, the refractive index of glass relative to air from a construction. The pupil
// types the radius of a circle around the point of incidence and the two legs (the
// distances of A and C from the normal, mm) and builds the construction step by step
// with Enter or at once with "Пуск"; a click on the picture draws a ray and its
// refracted ray; "Призма" animates white light split by a prism and
// "Сравнение результатов" charts the measurements with their mean.

#include "labs/model/prism_scene.h"
#include "labs/model/refraction_scene.h"
#include "platform/window.h"
#include "platform/model/picture_scene.h"
#include "platform/result_recorder.h"
#include "platform/navigator.h"
#include "platform/services.h"

#include <memory>

class RefractionLab final : public Window {
    Q_OBJECT
public:
    explicit RefractionLab(WindowRegistry& forms);
    // Opened from the workbench with its title and the fields filled in.
    void openWith(const RefractionLabSetup& setup);

    // The prism animation runs: its timer is armed for the next frame.
    bool prismRunning() const { return prismTimer->active(); }


private:
    // The state every window of this kind starts in.
    void setInitialState();
    void onBackgroundClicked();
    void createControls();
    void connectControls();

    void startConstruction();  // "Пуск"
    void clear();              // "Очистка"
    void showHelp();           // "Справка"
    // The construction takes the picture (from the prism) and shows its state.
    void showConstruction();
    void startPrism();         // "Призма"
    void compareResults();     // "Сравнение результатов"
    void onRadiusKeyPressed(int key);
    void onUpperLegKeyPressed(int key);
    void onLowerLegKeyPressed(int key);
    void onPicturePressed(Qt::MouseButton button, QPointF at);
    void showAbout();

    void showIndex(double n);
    void checkForMissingInput();
    void drawPrismFrame();
    void onPrismTimer();
    // The prism stops at once: no further frame, no timer.
    void stopPrism();

    PictureWidget* rainbowStrip = nullptr;         // colour source of the prism animation
    PictureWidget* constructionPicture = nullptr;  // (−100, −100)-(100, 100) in mm
    Label* titleLabel = nullptr;
    Label* messageLabel = nullptr;              // instructions, warnings and help
    Label* radiusLabel = nullptr;
    TextArea* radiusBox = nullptr;      // R, mm
    Label* upperLegLabel = nullptr;
    TextField* upperLegBox = nullptr;             // mm
    Label* lowerLegLabel = nullptr;
    TextField* lowerLegBox = nullptr;             // mm
    Label* resultLabel = nullptr;
    TextArea* resultBox = nullptr;      // n
    Button* prismButton = nullptr;
    Button* compareButton = nullptr;
    Button* clearButton = nullptr;       // "Очистка" ("Стоп" once the prism has run)
    Button* startButton = nullptr;
    ScrollBar* prismSpeedBar = nullptr;        // 2 to 10
    Button* helpButton = nullptr;
    ImageView* badge = nullptr;

    RefractionScene construction_;
    PrismScene prism_;
    PictureScene rainbowStripScene_;
    double prismSpeed_ = 0;  // 1 to 5: the wait after a frame is 6 ms per step
    std::unique_ptr<Ticker> prismTimer;
    // One measurement: a construction with the same radius and legs, from opening the
    // window to leaving it or "Очистка"; building it again replaces its record.
    WorkPass workPass_;
};
