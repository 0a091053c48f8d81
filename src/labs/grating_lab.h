// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Lab 6, the wavelength of light with a diffraction grating. The pupil draws the white
// scale for d and k, clicks on it under a colour to read b, works out λ = d·b/(k·a) by
// hand and types it in; the program checks it against its own value and draws both as
// lines on the spectrum.

#include "labs/model/lab6_scenes.h"
#include "platform/window.h"
#include "platform/result_recorder.h"
#include "platform/navigator.h"

class GratingLab final : public Window {
    Q_OBJECT
public:
    explicit GratingLab(WindowRegistry& forms);
    // Opened from the workbench with its newest measurement.
    void openWith(const GratingReadings& readings);


private:
    // The state every window of this kind starts in.
    void setInitialState();
    void onBackgroundClicked();
    void createControls();
    void setCaptions();
    void createPictures();
    void connectControls();

    void drawWhiteScale();  // "Координата b", and every change of d or k
    void onWavelengthKeyPressed(int key);
    void startCheck();      // "Пуск"
    void clear();           // "Очистить"
    void toggleHelp();      // "Справка" / "Задание"
    void showQuestions();   // "Контрольные вопросы"
    void onSpectrumPressed(Qt::MouseButton button, QPointF at);
    void onScalePressed(Qt::MouseButton button, QPointF at);
    void onSlitChanged();
    void turnReadoutOn();
    void showAbout();

    // The check of the pupil's value ("Пуск" and Enter differ only in their messages).
    void check(const QString& startMessage, const QString& resetMessage);
    void drawCheckLines(double nm, bool accepted);
    void showSlitWidth();
    void showPanel(const QString& caption, double points);

    Label* periodLabel = nullptr;        // "d=                     мм"
    Label* slitLabel = nullptr;          // slit width text
    Label* coordinateBLabel = nullptr;   // " Введите b=                  мм"
    Label* distanceLabel = nullptr;      // " a=                 мм"
    Label* wavelengthPrompt = nullptr;   // the instruction for the pupil's value
    Label* orderLabel = nullptr;         // "k="
    Label* comparisonSign = nullptr;     // between the pupil's value and the program's
    Label* messagePanel = nullptr;       // instructions, readouts, texts
    Label* wavelengthCaption = nullptr;  // "Ваше значение длины волны"
    Label* computedCaption = nullptr;    // "Компьютер вычислил"
    Label* titleLabel = nullptr;
    Label* lowerCaption = nullptr;       // caption of the lower half of the spectrum
    Label* upperCaption = nullptr;       // caption of the upper half of the spectrum
    Button* helpButton = nullptr;       // "Справка" / "Задание"
    // The panel shows the task (the help button then reads "Задание"); the next press shows the help.
    bool showsTask_ = false;
    Button* clearButton = nullptr;      // "Очистить"
    Button* startButton = nullptr;      // "Пуск"
    Button* scaleButton = nullptr;      // "Координата b"
    Button* questionsButton = nullptr;  // "Контрольные вопросы"
    ScrollBar* slitBar = nullptr;             // collimator slit width, tenths of a millimetre
    PictureWidget* spectrumPicture = nullptr;     // x in nm (378..772), y −200..200 downwards
    PictureWidget* whiteScale = nullptr;          // inside the spectrum, x = b in mm
    TextField* coordinateBBox = nullptr;         // b, mm
    TextField* distanceBox = nullptr;            // a, mm
    TextField* periodBox = nullptr;              // d, mm
    TextField* wavelengthBox = nullptr;          // the pupil's wavelength, µm
    TextArea* computedBox = nullptr;   // the program's wavelength or its message
    TextField* orderBox = nullptr;               // order k
    ImageView* badge = nullptr;

    lab6::SpectrumScene spectrum_;
    lab6::ScaleScene scale_;
    // While set, a click on the spectrum also prints its wavelength and colour name.
    bool readoutOn_ = false;
    // Slit width in tenths of a millimetre, also the pen width (pixels) of the lines.
    int slitWidth_ = 0;
    QString colourName_;
    // The last check's values that the comparison sign reads again after a reset.
    double computedUm_ = 0;
    double pupilNm_ = 0;
    // One measurement: the same d, k, b and a, from opening the window to leaving it; each
    // wavelength checked for it replaces its record.
    WorkPass workPass_;
};
