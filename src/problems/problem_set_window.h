// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The window every problem set runs in: a start with name and variant, five problems
// chosen through the options, the check with the mark, an additional problem while
// the mark is below 5, help, the constants label and the way back to the main window.
// The three sets differ only in their bank and title.

#include "platform/window.h"
#include "platform/result_recorder.h"
#include "problems/model/problem_set.h"

#include <array>

class ProblemSetWindow : public Window {
    Q_OBJECT
public:

protected:
    ProblemSetWindow(WindowRegistry& forms, const QString& title, const problems::ProblemBank& bank);

private:
    // The state every window of this kind starts in.
    void setInitialState();
    void createControls();
    void createOptions();
    void connectControls();

    void startPass();
    void chooseProblem(int problem);
    void checkAnswers();
    void askAdditionalProblem();
    void showHelp();
    // The constants label's click: the two constants texts in turn.
    void showConstants();
    void exitToMain();
    void showAbout();

    void showOptions();
    // Font size 14 and black: every text but the mark.
    void plainText();
    // "Верно!" in red or "Ошибка" in black.
    void showJudgement(bool right);
    // Shows problem k of a variant, asks for the answer and judges it.
    void ask(int variant, int problem);

    const problems::ProblemBank& bank_;
    problems::ProblemSetState state;
    // A pass lasts from a press of the start button to the next: every check in it
    // replaces the pass's record in the journal.
    WorkPass workPass_;

    TextArea* problemText = nullptr;
    Button* startButton = nullptr;
    GroupBox* problemsFrame = nullptr;
    // Problems 1 to 5 at indices 0 to 4.
    std::array<RadioButton*, 5> problemOptions{};
    Button* checkButton = nullptr;
    Button* additionalButton = nullptr;
    Button* helpButton = nullptr;
    Button* exitButton = nullptr;
    Label* resultHeadingLabel = nullptr;
    // "Верно!", "Ошибка" or the mark.
    Label* resultLabel = nullptr;
    Label* variantLabel = nullptr;
    Label* constantsLabel = nullptr;
    ImageView* badge = nullptr;
};
