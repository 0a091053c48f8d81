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

using ButtonDesign = ControlDesign<ProblemSetWindow, CommandButton>;
using LabelDesign = ControlDesign<ProblemSetWindow, Label>;

constexpr QRgb kRed = qRgb(255, 0, 0);
constexpr QRgb kConstantsBack = hexColour(0xFFFFE0);
// Font sizes of the problem text, points: every text but the mark, and the mark.
constexpr double kTextPoints = 14;
constexpr double kMarkPoints = 28;

// The window's inner area, twips.
constexpr double kClientWidth = 12000;
constexpr double kClientHeight = 8400;
// Twips geometry: the problem text on the left, the buttons in a column on the right,
// the result, variant and constants labels under the text.
constexpr QRectF kTextPlace{120, 120, 8400, 5280};
constexpr QRectF kStartPlace{8760, 120, 3060, 600};
constexpr QRectF kFramePlace{8760, 840, 3060, 1020};
constexpr QRectF kBadgePlace{120, 7800, 1500, 390};
constexpr double kControlPoints = 12;
// The options sit in one row inside the frame.
constexpr double kOptionLeft = 150, kOptionTop = 420, kOptionStep = 570, kOptionWidth = 540, kOptionHeight = 420;
// Room between the constants label's frame and its text, pixels.
constexpr int kConstantsMargin = 4;

void place(QWidget* control, const QRectF& twips, double points)
{
    placeTwips(control, twips.x(), twips.y(), twips.width(), twips.height());
    if (points > 0)
        setFontPoints(control, points);
}

}  // namespace

ProblemSetWindow::ProblemSetWindow(Forms& forms, const QString& title, const problems::ProblemBank& bank)
    : Form(forms, title, kClientWidth, kClientHeight), bank_(bank)
{
    createControls();
    variantLabel->setTextColor(kRed);
    constantsLabel->setCaption(problems::shown(bank.constantsCaption));
    constantsLabel->setCursor(Qt::PointingHandCursor);
    constantsLabel->setMargin(kConstantsMargin);
    connectControls();
    setInitialState();
}

void ProblemSetWindow::createControls()
{
    // Design rows: member, caption, twips geometry, points, colour, role name.
    static const ButtonDesign kButtons[] = {
        {&ProblemSetWindow::checkButton, kCheckCaption, 8760, 2040, 3060, 600, 12, kNoColour, "checkButton"},
        {&ProblemSetWindow::additionalButton, kAdditionalCaption, 8760, 2760, 3060, 600, 12, kNoColour,
         "additionalButton"},
        {&ProblemSetWindow::helpButton, kHelpCaption, 8760, 3480, 3060, 600, 12, kNoColour, "helpButton"},
        {&ProblemSetWindow::exitButton, kExitCaption, 8760, 7560, 3060, 660, 13.5, kRed, "exitButton"},
    };
    static const LabelDesign kLabels[] = {
        {&ProblemSetWindow::resultHeadingLabel, kResultHeading, 120, 5520, 3600, 360, 12, kNoColour,
         "resultHeadingLabel"},
        {&ProblemSetWindow::resultLabel, "", 120, 5880, 5400, 480, 14, kNoColour, "resultLabel"},
        {&ProblemSetWindow::variantLabel, kVariantCaption, 5760, 5520, 2760, 480, 14, kNoColour, "variantLabel"},
        {&ProblemSetWindow::constantsLabel, kVariantCaption, 120, 6480, 8400, 960, 12, kConstantsBack,
         "constantsLabel"},
    };

    problemText = new MultiLineTextBox(QString(), this);
    problemText->setObjectName(QStringLiteral("problemText"));
    place(problemText, kTextPlace, kTextPoints);
    startButton = new CommandButton(problems::shown(bank_.startCaption), this);
    startButton->setObjectName(QStringLiteral("startButton"));
    place(startButton, kStartPlace, kControlPoints);
    createOptions();
    createFromTable<CommandButton>(this, kButtons);
    createFromTable<Label>(this, kLabels);

    badge = new ImageBox(this);
    badge->setObjectName(QStringLiteral("badge"));
    place(badge, kBadgePlace, 0);
    badge->setPicture(resources::badge());
    badge->setAccessibleName(kBadgeName);
}

void ProblemSetWindow::createOptions()
{
    problemsFrame = new Frame(tr(kProblemsFrame), this);
    problemsFrame->setObjectName(QStringLiteral("problemsFrame"));
    place(problemsFrame, kFramePlace, kControlPoints);
    for (std::size_t i = 0; i < problemOptions.size(); ++i) {
        auto* option = new OptionButton(QString::number(i + 1), problemsFrame);
        option->setObjectName(QStringLiteral("problem%1Option").arg(i + 1));
        placeTwips(option, kOptionLeft + static_cast<double>(i) * kOptionStep, kOptionTop, kOptionWidth,
                   kOptionHeight);
        setFontPoints(option, kControlPoints);
        problemOptions[i] = option;
    }
}

void ProblemSetWindow::connectControls()
{
    // The start, the options and the additional problem ask in input boxes.
    connectAsking(startButton, &CommandButton::clicked, [this] { startPass(); });
    for (std::size_t i = 0; i < problemOptions.size(); ++i) {
        const int problem = static_cast<int>(i) + 1;
        connectAsking(problemOptions[i], &OptionButton::selected, [this, problem] { chooseProblem(problem); });
    }
    connect(checkButton, &CommandButton::clicked, this, &ProblemSetWindow::checkAnswers);
    connectAsking(additionalButton, &CommandButton::clicked, [this] { askAdditionalProblem(); });
    connect(helpButton, &CommandButton::clicked, this, &ProblemSetWindow::showHelp);
    connect(exitButton, &CommandButton::clicked, this, &ProblemSetWindow::exitToMain);
    connect(constantsLabel, &Label::clicked, this, &ProblemSetWindow::showConstants);
    connect(badge, &ImageBox::clicked, this, &ProblemSetWindow::showAbout);
}

void ProblemSetWindow::setInitialState()
{
    plainText();
    state.constantsToggle = true;
    state.rightCount = 0;
    state.wrongCount = 0;
    state.answeredCount = 0;
    checkButton->setVisible(false);
    additionalButton->setVisible(false);
    problemText->setText(kLoadText.arg(problems::shown(bank_.startCaption)));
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
        variantLabel->setCaption(problems::variantCaption(typed));
        switch (choice) {
        case VariantChoice::Refused: problemText->setText(kRefusal + typed); continue;
        case VariantChoice::Accepted: showOptions(); return;
        case VariantChoice::DayOver: problemText->setText(kDayOver); return;
        case VariantChoice::NotANumber: problemText->setText(kNotAVariant.arg(startButton->caption())); return;
        }
    }
}

void ProblemSetWindow::showOptions()
{
    for (OptionButton* o : problemOptions) {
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
    if (const int variant = problems::askedVariant(state, bank_, problem); variant != 0) {
        ++state.answeredCount;
        ask(variant, problem);
    }
    if (state.answeredCount >= 5)
        checkButton->setVisible(true);
    problemOptions.at(static_cast<std::size_t>(problem - 1))->setVisible(false);
}

void ProblemSetWindow::ask(int variant, int problem)
{
    problemText->setText(problems::shown(problems::problemText(bank_, variant, problem)));
    const QString answer = services().inputBox(kAnswerPrompt.arg(problem));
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
    problems::countAnswers(state, bank_);
    resultLabel->setTextColor(kRed);
    resultLabel->setCaption(problems::markCaption(state.rightCount, state.wrongCount));
    problemText->setTextColor(kRed);
    setFontPoints(problemText, kMarkPoints);
    problemText->setText(problems::markText(state.pupilName, state.rightCount, state.wrongCount));
    additionalButton->setVisible(state.rightCount < 5);
    workPass_.record(services().recorder(), problem_results::pass(state, bank_));
}

void ProblemSetWindow::askAdditionalProblem()
{
    plainText();
    state.answeredCount = 6;
    ask(problems::checkedVariant(state), 6);
    checkButton->setVisible(true);
    additionalButton->setVisible(false);
}

void ProblemSetWindow::showHelp()
{
    plainText();
    problemText->setText(kHelpText);
}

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
    hide();
    navigator().showMain();
}

void ProblemSetWindow::showAbout() { navigator().showAbout(); }
