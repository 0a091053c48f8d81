// SPDX-License-Identifier: GPL-3.0-or-later
#include "problems/problem_set_window.h"

#include "platform/control_table.h"
#include "platform/result_recorder.h"
#include "platform/navigator.h"
#include "platform/services.h"
#include "problems/model/problem_results.h"
#include "problems/problem_set_texts.h"
#include "resources/pictures.h"

using problems::VariantChoice;
using namespace problem_set_texts;

namespace {

// Red is used for the variant label, the exit button, the "right" verdict and the mark.
constexpr QRgb kRed = qRgb(255, 0, 0);
// Background of the constants label, given to it through the design table.
constexpr QRgb kConstantsBack = hexColour(0xFFFFE0);
// Font sizes of the problem text, points: every text but the mark, and the mark.
constexpr double kTextPoints = 14;
// Only checkAnswers sets this size for the mark; plainText puts the problem text back to
// kTextPoints.
constexpr double kMarkPoints = 28;

// The window's inner area, design pixels.
constexpr QSize kDesignSize{800, 560};
// Font size of the buttons, the frame and the option buttons.
constexpr double kControlPoints = 12;
// The options sit in one row inside the frame, design pixels.
constexpr double kOptionLeft = 10, kOptionTop = 28, kOptionStep = 38, kOptionWidth = 36, kOptionHeight = 28;
// Room between the constants label's frame and its text, pixels.
constexpr int kConstantsMargin = 4;

}  // namespace

// bank_ keeps a reference to the bank, so the bank passed in must outlive the window.
ProblemSetWindow::ProblemSetWindow(WindowRegistry& forms, const QString& title, const problems::ProblemBank& bank)
    : Window(forms, title, kDesignSize), bank_(bank)
{
    // The control pointers stay null until createControls has run, so this must come before the
    // lines that use variantLabel and constantsLabel.
    createControls();
    variantLabel->setTextColor(kRed);
    // This caption can be replaced by setInitialState when the bank has a caption for loading.
    constantsLabel->setCaption(problems::shown(bank.constantsCaption));
    constantsLabel->setCursor(Qt::PointingHandCursor);
    constantsLabel->setMargin(kConstantsMargin);
    // Connecting needs every option button, which createOptions fills in during createControls.
    connectControls();
    setInitialState();
}

// The constants label's row carries the variant caption, but the constructor replaces that caption
// at once. The start button's row has no caption; it takes the bank's start caption below.
void ProblemSetWindow::createControls()
{
    using W = ProblemSetWindow;
    // Member, caption, geometry, points, colour, role name, leaving. The problem text on the
    // left, the buttons in a column on the right, the result, variant and constants labels
    // under the text.
    static const ControlDesign<W> kControls[] = {
        {&W::problemText, "", {8, 8, 560, 352}, kTextPoints, kNoColour, "problemText"},
        {&W::startButton, nullptr, {584, 8, 204, 40}, kControlPoints, kNoColour, "startButton"},
        {&W::problemsFrame, kProblemsFrame, {584, 56, 204, 68}, kControlPoints, kNoColour, "problemsFrame"},
        {&W::checkButton, kCheckCaption, {584, 136, 204, 40}, kControlPoints, kNoColour, "checkButton"},
        {&W::additionalButton, kAdditionalCaption, {584, 184, 204, 40}, kControlPoints, kNoColour, "additionalButton"},
        {&W::helpButton, kHelpCaption, {584, 232, 204, 40}, kControlPoints, kNoColour, "helpButton"},
        {&W::exitButton, kExitCaption, {584, 504, 204, 44}, 13.5, kRed, "exitButton", Leaves::Yes},
        {&W::resultHeadingLabel, kResultHeading, {8, 368, 240, 24}, 12, kNoColour, "resultHeadingLabel"},
        {&W::resultLabel, "", {8, 392, 360, 32}, 14, kNoColour, "resultLabel"},
        {&W::variantLabel, kVariantCaption, {384, 368, 184, 32}, 14, kNoColour, "variantLabel"},
        {&W::constantsLabel, kVariantCaption, {8, 432, 560, 64}, 12, kConstantsBack, "constantsLabel"},
        {&W::badge, nullptr, {8, 520, 100, 26}, 0, kNoColour, "badge"},
    };
    createFromTable(this, kControls);
    startButton->setCaption(problems::shown(bank_.startCaption));
    badge->setPicture(resources::badge());
    badge->setAccessibleName(kBadgeName);
    // The options are children of problemsFrame, so the frame must exist before they are made.
    createOptions();
}

void ProblemSetWindow::createOptions()
{
    // Option i+1 sits kOptionStep to the right of the one before; for example, option 3 (i = 2)
    // starts at 10 + 2 × 38 = 86.
    for (std::size_t i = 0; i < problemOptions.size(); ++i) {
        auto* option = new RadioButton(QString::number(i + 1), problemsFrame);
        option->setObjectName(QStringLiteral("problem%1Option").arg(i + 1));
        place(option, {kOptionLeft + static_cast<double>(i) * kOptionStep, kOptionTop, kOptionWidth, kOptionHeight});
        setFontPoints(option, kControlPoints);
        problemOptions[i] = option;
    }
}

void ProblemSetWindow::connectControls()
{
    // The start, the options and the additional problem ask in input boxes.
    connectAsking(startButton, &Button::clicked, [this] { startPass(); });
    for (std::size_t i = 0; i < problemOptions.size(); ++i) {
        const int problem = static_cast<int>(i) + 1;
        // The problem number, 1 to 5, is captured by value, so each option keeps its own number.
        connectAsking(problemOptions[i], &RadioButton::selected, [this, problem] { chooseProblem(problem); });
    }
    connect(checkButton, &Button::clicked, this, &ProblemSetWindow::checkAnswers);
    connectAsking(additionalButton, &Button::clicked, [this] { askAdditionalProblem(); });
    connect(helpButton, &Button::clicked, this, &ProblemSetWindow::showHelp);
    connect(exitButton, &Button::clicked, this, &ProblemSetWindow::exitToMain);
    connect(constantsLabel, &Label::clicked, this, &ProblemSetWindow::showConstants);
    connect(badge, &ImageView::clicked, this, &ProblemSetWindow::showAbout);
}

void ProblemSetWindow::setInitialState()
{
    plainText();
    // While the toggle is true, the next click on the constants label shows the first constants
    // text.
    state.constantsToggle = true;
    state.rightCount = 0;
    state.wrongCount = 0;
    state.answeredCount = 0;
    // The check and additional buttons stay hidden until enough answers are given.
    checkButton->setVisible(false);
    additionalButton->setVisible(false);
    problemText->setText(kLoadText.arg(problems::shown(bank_.startCaption)));
    // This is a null check; with no load caption, the label keeps the caption the constructor set.
    if (bank_.constantsLoadCaption)
        constantsLabel->setCaption(problems::shown(bank_.constantsLoadCaption));
}

void ProblemSetWindow::plainText()
{
    setFontPoints(problemText, kTextPoints);
    problemText->setTextColor(kBlack);
}

void ProblemSetWindow::startPass()
{
    plainText();
    // Ending the work pass here makes the next check record a new pass rather than replace the
    // previous pass's record.
    workPass_.end();
    problemText->setText(kStartText.arg(problems::shown(bank_.startCaption)));
    state.wrongCount = 0;
    state.answeredCount = 0;
    state.rightCount = 0;
    state.pupilName = services().inputBox(kNamePrompt);
    // A refused variant asks again; any other answer ends the start.
    for (;;) {
        const QString typed = services().inputBox(kVariantPrompt);
        const VariantChoice choice = problems::chooseVariant(state, typed);
        // The label shows what was typed, even when the variant is refused.
        variantLabel->setCaption(problems::variantCaption(typed));
        switch (choice) {
        // A refused variant shows the refusal and asks for the variant again; only an answer other
        // than a refusal leaves the loop.
        case VariantChoice::Refused: problemText->setText(kRefusal.arg(typed)); continue;
        case VariantChoice::Accepted: showOptions(); return;
        case VariantChoice::DayOver: problemText->setText(kDayOver); return;
        case VariantChoice::NotANumber: problemText->setText(kNotAVariant.arg(startButton->caption())); return;
        }
    }
}

// Each option is shown again; chooseProblem hides an option once it has been chosen.
void ProblemSetWindow::showOptions()
{
    for (RadioButton* o : problemOptions) {
        // A new pass shows no problem as chosen yet; an exclusive button cannot be
        // cleared while it is exclusive.
        o->setAutoExclusive(false);
        o->setChecked(false);
        o->setAutoExclusive(true);
        o->setVisible(true);
    }
}

void ProblemSetWindow::chooseProblem(int problem)
{
    plainText();
    // A variant of 0 means nothing is asked, so the answered count does not grow, but the option
    // is still hidden.
    if (const int variant = problems::askedVariant(state, bank_, problem); variant != 0) {
        ++state.answeredCount;
        ask(variant, problem);
    }
    if (state.answeredCount >= 5)
        checkButton->setVisible(true);
    // Problems 1 to 5 map to indices 0 to 4; hiding the option means each problem can be chosen
    // only once per pass.
    problemOptions.at(static_cast<std::size_t>(problem - 1))->setVisible(false);
}

void ProblemSetWindow::ask(int variant, int problem)
{
    problemText->setText(problems::shown(problems::problemText(bank_, variant, problem)));
    const QString answer = services().inputBox(kAnswerPrompt.arg(problem));
    // Answers are kept by problem number; the additional problem stores its answer under 6.
    state.givenAnswers[problem] = answer;
    showJudgement(problems::isRightAnswer(answer, problems::answerKey(bank_, variant, problem)));
}

void ProblemSetWindow::showJudgement(bool right)
{
    resultLabel->setTextColor(right ? kRed : kBlack);
    resultLabel->setCaption(right ? kRight : kWrong);
}

void ProblemSetWindow::checkAnswers()
{
    // countAnswers fills rightCount and wrongCount, which the mark and the additional button below
    // read.
    problems::countAnswers(state, bank_);
    resultLabel->setTextColor(kRed);
    resultLabel->setCaption(problems::markCaption(state.rightCount, state.wrongCount));
    problemText->setTextColor(kRed);
    setFontPoints(problemText, kMarkPoints);
    problemText->setText(problems::markText(state.pupilName, state.rightCount, state.wrongCount));
    // An additional problem is offered only while fewer than five answers are right.
    additionalButton->setVisible(state.rightCount < 5);
    // Within one pass, each check replaces the pass's record in the journal.
    workPass_.record(services().recorder(), problem_results::pass(state, bank_));
}

void ProblemSetWindow::askAdditionalProblem()
{
    plainText();
    // The count is set to 6 at once, so the check stays reachable after the additional problem.
    state.answeredCount = 6;
    ask(problems::checkedVariant(state), 6);
    checkButton->setVisible(true);
    // The additional button stays hidden until the next check, which may show it again.
    additionalButton->setVisible(false);
}

void ProblemSetWindow::showHelp()
{
    plainText();
    problemText->setText(kHelpText);
}

// Each click flips the toggle, so the two constants texts alternate, starting with the first.
void ProblemSetWindow::showConstants()
{
    if (state.constantsToggle) {
        constantsLabel->setCaption(problems::shown(bank_.constantsTexts[0]));
        state.constantsToggle = false;
    } else {
        state.constantsToggle = true;
        constantsLabel->setCaption(problems::shown(bank_.constantsTexts[1]));
    }
}

void ProblemSetWindow::exitToMain()
{
    // The window is only hidden and its state is not reset, so coming back shows it as it was
    // left.
    hide();
    navigator().showMain();
}

void ProblemSetWindow::showAbout() { navigator().showAbout(); }
