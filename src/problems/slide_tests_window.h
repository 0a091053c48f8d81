// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The spectra slide tests: five picture slides, each a question about four numbered
// spectra, answered with the check boxes "1" to "4" and judged at once.

#include "platform/window.h"
#include "problems/model/slide_tests.h"

#include <array>

class SlideTests final : public Window {
    Q_OBJECT
public:
    explicit SlideTests(WindowRegistry& forms);
    // Opened from the main window with its help text.
    void openWithText(const QString& text);


private:
    // The state every window of this kind starts in.
    void setInitialState();
    void onBackgroundClicked();
    void createSlides();
    void createAnswerBoxes();
    void createControls();
    void connectControls();

    void onSlideChanged();
    // A box was ticked or unticked: "Ввод ответа" is offered again.
    void offerAnswer();
    void enterAnswer();
    void showResult();
    void showAbout();

    std::array<ImageView*, slidetests::kSlides> slideImages{};
    // "1" to "4": the spectra chosen as the answer.
    std::array<CheckBox*, 4> answerBoxes{};
    Button* enterButton = nullptr;
    ScrollBar* slideBar = nullptr;
    // Arrows under the scroll bar; no action.
    ImageView* arrowsImage = nullptr;
    Button* resultButton = nullptr;
    // Help, verdict and result.
    TextArea* messageText = nullptr;
    ImageView* badge = nullptr;

    slidetests::Tally tally;
};
