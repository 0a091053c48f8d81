// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The spectra slide tests: five picture slides, each a question about four numbered
// spectra, answered with the check boxes "1" to "4" and judged at once.

#include "platform/form.h"
#include "problems/model/slide_tests.h"

#include <array>

class SlideTests final : public Form {
    Q_OBJECT
public:
    explicit SlideTests(Forms& forms);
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

    std::array<ImageBox*, slidetests::kSlides> slideImages{};
    // "1" to "4": the spectra chosen as the answer.
    std::array<CheckBox*, 4> answerBoxes{};
    CommandButton* enterButton = nullptr;
    HScrollBar* slideBar = nullptr;
    // Arrows under the scroll bar; no action.
    ImageBox* arrowsImage = nullptr;
    CommandButton* resultButton = nullptr;
    // Help, verdict and result.
    MultiLineTextBox* messageText = nullptr;
    ImageBox* badge = nullptr;

    slidetests::Tally tally;
};
