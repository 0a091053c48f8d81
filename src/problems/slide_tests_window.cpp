#include "problems/slide_tests_window.h"

#include "platform/navigator.h"
#include "platform/forms.h"
#include "problems/model/slide_tests.h"
#include "resources/pictures.h"
#include "resources/test_slides.h"

namespace {

struct Place {
    double left, top, width, height;
};

// Slides 1 to 5, all from the top-left corner.
constexpr std::array<Place, 5> kSlidePlaces{{
    {0, 0, 8175, 6135},
    {0, 0, 8220, 6165},
    {0, 0, 8640, 6480},
    {0, 0, 8400, 6300},
    {0, 0, 8400, 6300},
}};
// Check boxes "1" to "4" in a column right of the slides.
constexpr std::array<double, 4> kCheckTops{240, 1080, 1920, 2760};

const QString kWrong = QStringLiteral("Ошибка!");
const QString kRight = QStringLiteral("Верно!");

}  // namespace

Form8::Form8(Forms& forms) : Form(forms, QStringLiteral("Form8"), 12735, 9030)
{
    std::array<ImageBox*, 5> images{};
    for (std::size_t i = 0; i < images.size(); ++i) {
        images[i] = new ImageBox(this);
        const Place& at = kSlidePlaces[i];
        placeTwips(images[i], at.left, at.top, at.width, at.height);
        images[i]->setPicture(resources::testSlide(static_cast<int>(i) + 1));
        images[i]->setAccessibleName(QStringLiteral("Тест %1").arg(i + 1));
    }
    Image1 = images[0];
    Image2 = images[1];
    Image3 = images[2];
    Image4 = images[3];
    Image5 = images[4];

    std::array<CheckBox*, 4> boxes{};
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        boxes[i] = new CheckBox(QString::number(i + 1), this);
        placeTwips(boxes[i], 10800, kCheckTops[i], 1335, 735);
        setFontPoints(boxes[i], 14);
        // A box a pupil can hit at once, in step with the large number beside it.
        boxes[i]->setStyleSheet(QStringLiteral("QCheckBox::indicator { width: 22px; height: 22px; }"));
        connect(boxes[i], &CheckBox::Click, this, &Form8::Check_Click);
    }
    Check1 = boxes[0];
    Check2 = boxes[1];
    Check3 = boxes[2];
    Check4 = boxes[3];

    Command1 = new CommandButton(QStringLiteral("Ввод ответа"), this);
    placeTwips(Command1, 10200, 3600, 2175, 615);
    Command1->setBackColor(hexColour(0xFFFF80));
    setFontPoints(Command1, 12);
    HScroll1 = new HScrollBar(1, 5, 1, this);
    placeTwips(HScroll1, 9840, 4320, 2655, 495);
    HScroll1->setAccessibleName(QStringLiteral("Выбор теста"));
    Image6 = new ImageBox(this);
    placeTwips(Image6, 9840, 4800, 2640, 495);
    Image6->setPicture(resources::slideArrows());
    Image6->setAccessibleName(QStringLiteral("Стрелки: предыдущий и следующий тест"));
    Command2 = new CommandButton(QStringLiteral("Результат"), this);
    placeTwips(Command2, 10320, 5760, 2175, 615);
    Command2->setBackColor(hexColour(0xFF8080));
    setFontPoints(Command2, 12);
    Text1 = new MultiLineTextBox(QString(), this);
    placeTwips(Text1, 120, 6960, 8295, 1215);
    setFontPoints(Text1, 14);
    Image7 = new ImageBox(this);
    placeTwips(Image7, 120, 8400, 1500, 390);
    Image7->setPicture(resources::badge());
    Image7->setAccessibleName(QStringLiteral("Об авторе"));

    connect(HScroll1, &HScrollBar::Change, this, &Form8::HScroll1_Change);
    connect(Command1, &CommandButton::Click, this, &Form8::Command1_Click);
    connect(Command2, &CommandButton::Click, this, &Form8::Command2_Click);
    connect(Image7, &ImageBox::Click, this, &Form8::Image7_Click);
}

void Form8::Form_Load()
{
    for (ImageBox* slide : slides())
        slide->setVisible(false);
    Command2->setVisible(false);
    slideNumber = 1;
    testErrors = 5;
    HScroll1->setVisible(true);
}

void Form8::HScroll1_Change()
{
    Text1->setText(QString());
    slideNumber = HScroll1->value();
    const auto images = slides();
    for (int n = 1; n <= static_cast<int>(images.size()); ++n)
        images[n - 1]->setVisible(n == slideNumber);
}

void Form8::Check_Click() { Command1->setVisible(true); }

void Form8::Command1_Click()
{
    Text1->setForeColor(kBlack);
    Text1->setText(kWrong);
    slidetests::Ticks ticks{};
    const auto boxes = checks();
    for (std::size_t i = 0; i < boxes.size(); ++i)
        ticks[i] = boxes[i]->value();
    // Every visible slide whose key the ticks match counts: after a return to the
    // main window slide 1 is shown together with the last one chosen.
    const auto images = slides();
    for (int n = slidetests::kSlides; n >= 1; --n) {
        if (!images[n - 1]->isVisibleTo(this) || !slidetests::matches(n, ticks))
            continue;
        Text1->setText(kRight);
        ++testRight;
        --testErrors;
    }
    ++testAnswers;
    for (CheckBox* box : boxes)
        box->setValue(0);
    Command1->setVisible(false);
    if (testAnswers == 5)
        Command2->setVisible(true);
}

void Form8::Command2_Click()
{
    Text1->setForeColor(rgbColour(255, 0, 0));
    Text1->setText(slidetests::resultText(testRight, testErrors));
    testRight = 0;
    testErrors = 5;
    testAnswers = 0;
    Command2->setVisible(false);
    HScroll1->setVisible(false);
}

void Form8::Form_Click()
{
    Hide();
    navigator().showMain();
    Image1->setVisible(true);
}

void Form8::Image7_Click() { navigator().showAbout(); }

void Form8::openWithText(const QString& text)
{
    Show();
    Image1->setVisible(true);
    HScroll1->setVisible(true);
    Text1->setText(text);
}
