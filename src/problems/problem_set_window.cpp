#include "problems/problem_set_window.h"

#include "platform/navigator.h"
#include "platform/forms.h"
#include "platform/services.h"
#include "resources/pictures.h"

using problems::VariantChoice;

namespace {

constexpr Colour kRed = rgbColour(255, 0, 0);
constexpr Colour kConstantsBack = hexColour(0xFFFFE0);

const QString kLoadText = QStringLiteral(
    "При нажатии кнопки 'Начать', введите своё имя, выберите № задачи, решите её, введите ответ в требуемых "
    "единицах без наименования, затем смотрите результат.");
const QString kStartText = QStringLiteral(
    "При нажатии кнопки 'Начать', введите своё имя, № варианта, выберите № задачи, решите её, введите ответ в "
    "требуемых единицах без наименования, затем смотрите результат.");
const QString kHelpText =
    QStringLiteral("Если нет специальных указаний, ответы вводить без пробелов. Желаю успехов!");
const QString kNamePrompt = QStringLiteral("Ваше имя?");
const QString kVariantPrompt = QStringLiteral("выберите № варианта (1 или 2) или введите 3");
const QString kRefusal = QStringLiteral("Вы использовали все попытки для варианта ");
const QString kDayOver = QStringLiteral("На сегодня всё! Жми 'Выход'");
// A variant that is no number (a cancelled box included) starts nothing.
const QString kNotAVariant = QStringLiteral("Номер варианта должен быть 1, 2 или 3. Нажмите '%1' ещё раз.");
const QString kRight = QStringLiteral("Верно!");
const QString kWrong = QStringLiteral("Ошибка");

// Geometry in twips: the problem text on the left, the buttons in a column on the
// right, the result, variant and constants labels under the text.
struct Place {
    double left, top, width, height, points;
};
constexpr Place kText1{120, 120, 8400, 5280, 14};
constexpr Place kCommand1{8760, 120, 3060, 600, 12};
constexpr Place kFrame1{8760, 840, 3060, 1020, 12};
constexpr Place kCommand2{8760, 2040, 3060, 600, 12};
constexpr Place kCommand4{8760, 2760, 3060, 600, 12};
constexpr Place kCommand5{8760, 3480, 3060, 600, 12};
constexpr Place kCommand3{8760, 7560, 3060, 660, 13.5};
constexpr Place kLabel1{120, 5520, 3600, 360, 12};
constexpr Place kLabel2{120, 5880, 5400, 480, 14};
constexpr Place kVariantLabel{5760, 5520, 2760, 480, 14};
constexpr Place kConstantsLabel{120, 6480, 8400, 960, 12};
constexpr Place kImage1{120, 7800, 1500, 390, 0};
// The options sit in one row inside the frame.
constexpr double kOptionLeft = 150, kOptionTop = 420, kOptionStep = 570, kOptionWidth = 540, kOptionHeight = 420;

template <class Control>
Control* placed(Control* control, const Place& p)
{
    placeTwips(control, p.left, p.top, p.width, p.height);
    if (p.points > 0)
        setFontPoints(control, p.points);
    return control;
}

}  // namespace

ProblemSetWindow::ProblemSetWindow(Forms& forms, const QString& caption, const problems::ProblemBank& bank,
                                   VariantLabel variantLabel)
    : Form(forms, caption, 12000, 8400), bank_(bank)
{
    createControls();
    const bool label3 = variantLabel == VariantLabel::Label3;
    variantLabel_ = label3 ? Label3 : Label4;
    constantsLabel_ = label3 ? Label4 : Label3;
    placed(variantLabel_, kVariantLabel)->setForeColor(kRed);
    placed(constantsLabel_, kConstantsLabel)->setBackColor(kConstantsBack);
    constantsLabel_->setCaption(QString::fromUtf8(bank.constantsCaption));
    constantsLabel_->setCursor(Qt::PointingHandCursor);
    constantsLabel_->setMargin(4);
    connectControls();
}

void ProblemSetWindow::createControls()
{
    Text1 = placed(new MultiLineTextBox(QString(), this), kText1);
    Command1 = placed(new CommandButton(QString::fromUtf8(bank_.startCaption), this), kCommand1);

    Frame1 = placed(new Frame(QStringLiteral("Задачи"), this), kFrame1);
    for (int k = 1; k <= 5; ++k) {
        auto* option = new OptionButton(QString::number(k), Frame1);
        placeTwips(option, kOptionLeft + (k - 1) * kOptionStep, kOptionTop, kOptionWidth, kOptionHeight);
        setFontPoints(option, 12);
        options_.at(k - 1) = option;
    }
    Option1 = options_[0];
    Option2 = options_[1];
    Option3 = options_[2];
    Option4 = options_[3];
    Option5 = options_[4];

    Command2 = placed(new CommandButton(QStringLiteral("Проверить"), this), kCommand2);
    Command4 = placed(new CommandButton(QStringLiteral("Дополнительная задача"), this), kCommand4);
    Command5 = placed(new CommandButton(QStringLiteral("Справка"), this), kCommand5);
    Command3 = placed(new CommandButton(QStringLiteral("Выход"), this), kCommand3);
    Command3->setBackColor(kRed);

    Label1 = placed(new Label(QStringLiteral("Результат ответа"), this), kLabel1);
    Label2 = placed(new Label(QString(), this), kLabel2);
    Label3 = new Label(QStringLiteral("Вариант"), this);
    Label4 = new Label(QStringLiteral("Вариант"), this);

    Image1 = placed(new ImageBox(this), kImage1);
    Image1->setPicture(resources::badge());
    Image1->setAccessibleName(QStringLiteral("Об авторе"));
}

void ProblemSetWindow::connectControls()
{
    connect(Command1, &CommandButton::Click, this, &ProblemSetWindow::Command1_Click);
    connect(Option1, &OptionButton::Click, this, &ProblemSetWindow::Option1_Click);
    connect(Option2, &OptionButton::Click, this, &ProblemSetWindow::Option2_Click);
    connect(Option3, &OptionButton::Click, this, &ProblemSetWindow::Option3_Click);
    connect(Option4, &OptionButton::Click, this, &ProblemSetWindow::Option4_Click);
    connect(Option5, &OptionButton::Click, this, &ProblemSetWindow::Option5_Click);
    connect(Command2, &CommandButton::Click, this, &ProblemSetWindow::Command2_Click);
    connect(Command4, &CommandButton::Click, this, &ProblemSetWindow::Command4_Click);
    connect(Command5, &CommandButton::Click, this, &ProblemSetWindow::Command5_Click);
    connect(Command3, &CommandButton::Click, this, &ProblemSetWindow::Command3_Click);
    connect(Image1, &ImageBox::Click, this, &ProblemSetWindow::Image1_Click);
}

void ProblemSetWindow::Form_Load()
{
    plainText();
    state.constantsToggle = true;
    state.rightCount = 0;
    state.wrongCount = 0;
    state.answeredCount = 0;
    Command2->setVisible(false);
    Command4->setVisible(false);
    Text1->setText(kLoadText);
    if (bank_.constantsLoadCaption)
        constantsLabel_->setCaption(QString::fromUtf8(bank_.constantsLoadCaption));
}

void ProblemSetWindow::plainText()
{
    setFontPoints(Text1, 14);
    Text1->setForeColor(kBlack);
}

void ProblemSetWindow::Command1_Click()
{
    plainText();
    Text1->setText(kStartText);
    state.wrongCount = 0;
    state.answeredCount = 0;
    state.rightCount = 0;
    state.pupilName = services().inputBox(kNamePrompt);
    // A refused variant asks again; any other answer ends the start.
    for (;;) {
        const QString typed = services().inputBox(kVariantPrompt);
        const VariantChoice choice = problems::chooseVariant(state, typed);
        variantLabel_->setCaption(problems::variantCaption(typed));
        switch (choice) {
        case VariantChoice::Refused: Text1->setText(kRefusal + typed); continue;
        case VariantChoice::Accepted: showOptions(); return;
        case VariantChoice::DayOver: Text1->setText(kDayOver); return;
        case VariantChoice::NotANumber: Text1->setText(kNotAVariant.arg(Command1->caption())); return;
        }
    }
}

void ProblemSetWindow::showOptions()
{
    for (OptionButton* o : options_) {
        // A new pass shows no problem as chosen yet; an exclusive button cannot be
        // cleared while it is exclusive.
        o->setAutoExclusive(false);
        o->setChecked(false);
        o->setAutoExclusive(true);
        o->setVisible(true);
    }
}

void ProblemSetWindow::Option_Click(int problem)
{
    plainText();
    if (const int variant = problems::askedVariant(state, bank_, problem); variant != 0) {
        ++state.answeredCount;
        ask(variant, problem);
    }
    if (state.answeredCount >= 5)
        Command2->setVisible(true);
    option(problem)->setVisible(false);
}

void ProblemSetWindow::ask(int variant, int problem)
{
    Text1->setText(QString::fromUtf8(problems::problemText(bank_, variant, problem)));
    const QString answer = services().inputBox(QStringLiteral("Ответ к задаче № %1").arg(problem));
    state.givenAnswers[problem] = answer;
    showJudgement(problems::isRightAnswer(answer, QString::fromUtf8(problems::expectedAnswer(bank_, variant, problem))));
}

void ProblemSetWindow::showJudgement(bool right)
{
    Label2->setForeColor(right ? kRed : kBlack);
    Label2->setCaption(right ? kRight : kWrong);
}

void ProblemSetWindow::Command2_Click()
{
    problems::countAnswers(state, bank_);
    Label2->setForeColor(kRed);
    Label2->setCaption(problems::markCaption(state.rightCount, state.wrongCount));
    Text1->setForeColor(kRed);
    setFontPoints(Text1, 28);
    Text1->setText(problems::markText(state.pupilName, state.rightCount, state.wrongCount));
    Command4->setVisible(state.rightCount < 5);
}

void ProblemSetWindow::Command4_Click()
{
    plainText();
    state.answeredCount = 6;
    ask(problems::checkedVariant(state), 6);
    Command2->setVisible(true);
    Command4->setVisible(false);
}

void ProblemSetWindow::Command5_Click()
{
    plainText();
    Text1->setText(kHelpText);
}

void ProblemSetWindow::showConstants()
{
    if (state.constantsToggle) {
        constantsLabel_->setCaption(QString::fromUtf8(bank_.constantsText1));
        state.constantsToggle = false;
    } else {
        state.constantsToggle = true;
        constantsLabel_->setCaption(QString::fromUtf8(bank_.constantsText2));
    }
}

void ProblemSetWindow::Command3_Click()
{
    Hide();
    navigator().showMain();
}

void ProblemSetWindow::Image1_Click() { navigator().showAbout(); }
