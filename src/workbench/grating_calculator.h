// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The grating calculator: λ from d, Y, X and k, and a numbered list of the wavelengths
// measured so far, printed on the window.

#include "platform/window.h"
#include "platform/navigator.h"
#include "workbench/model/calculator.h"
#include "workbench/scenes/result_list_scene.h"

class GratingCalculator final : public Window {
    Q_OBJECT
public:
    explicit GratingCalculator(WindowRegistry& forms);

    // The workbench's "Калькулятор" button: show this window with the workbench's
    // newest measurement.
    void openFromWorkbench(const GratingReadings& workbench);
    // The list printed on the window, for tests.
    const calc::ResultListScene& printedList() const { return printedList_; }

private:
    // The state every window of this kind starts in.
    void setInitialState();
    void onBackgroundClicked();
    void compute();
    void showAll();
    void clearResults();

    Label* legYLabel = nullptr;         // "Y="
    TextField* legYText = nullptr;        // leg Y, mm
    Label* periodLabel = nullptr;       // "Период диф. решётки"
    Label* orderLabel = nullptr;        // "k"
    Label* legXLabel = nullptr;         // "X="
    TextField* legXText = nullptr;        // leg X, mm
    TextField* periodText = nullptr;      // grating period d, mm
    TextField* orderText = nullptr;       // order k
    Label* resultLabel = nullptr;       // "Результат"
    Label* countLabel = nullptr;        // "Число длин волн"
    Button* computeButton = nullptr;  // "="
    TextField* resultText = nullptr;      // the last result
    TextField* countText = nullptr;       // number n of wavelengths
    Button* showAllButton = nullptr;
    Button* clearButton = nullptr;
    Label* instructionLabel = nullptr;  // a click hides the window
    ImageView* badge = nullptr;

    // The wavelengths in µm, positions 1..50.
    calc::ResultList results;
    // n in the count box: counted up by each new measurement, or typed by the pupil.
    int count_ = 1;
    // n as last read by "=", 0 after "Очистить" and after the reset of the close step.
    int resultCount = 0;
    void showCount(int n);
    calc::ResultListScene printedList_{palette().color(QPalette::Window).rgb()};
};
