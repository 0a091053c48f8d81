// SPDX-License-Identifier: GPL-3.0-or-later
#include "problems/slide_tests_window.h"

#include "platform/control_table.h"
#include "platform/result_recorder.h"
#include "platform/services.h"
#include "platform/navigator.h"
#include "problems/model/problem_results.h"
#include "problems/slide_tests_texts.h"
#include "resources/pictures.h"
#include "resources/test_slides.h"

using namespace slide_tests_texts;

namespace {

// The window's inner area, design pixels.
constexpr QSize kDesignSize{849, 602};
// Slides 1 to 5 fill one picture area at the top-left corner, design pixels (the largest
// of the five designed areas, so that none leaves the pupil a smaller picture).
constexpr double kSlideWidth = 576, kSlideHeight = 432;
// Check boxes "1" to "4" in a column right of the slides, design pixels.
constexpr double kBoxLeft = 720;
constexpr std::array<double, 4> kBoxTops{16, 72, 128, 184};
constexpr double kBoxWidth = 89, kBoxHeight = 49, kBoxPoints = 14;
// A box a pupil can hit at once, in step with the large number beside it. The mark's size is
// no colour, so no palette holds it; the program's style with a larger indicator metric
// would draw the mark shaded and the number closer to it.
const QString kBoxStyle = QStringLiteral("QCheckBox::indicator { width: 22px; height: 22px; }");
constexpr double kTextPoints = 14;
// The result is written in red, every verdict in black.
constexpr QRgb kResultColour = qRgb(255, 0, 0);
// The answers after which the result button appears.
constexpr int kAnswersForResult = 5;

// An answer box that takes a click anywhere inside it, not only on its mark and number:
// a click beside them would otherwise fall through to the window and leave the test.
class AnswerBox final : public CheckBox {
public:
    using CheckBox::CheckBox;

protected:
    bool hitButton(const QPoint& pos) const override { return rect().contains(pos); }
};

}  // namespace

SlideTests::SlideTests(WindowRegistry& forms) : Window(forms, kTitle, kDesignSize)
{
    createSlides();
    createAnswerBoxes();
    createControls();
    connectControls();
    connect(this, &Window::backgroundClicked, this, &SlideTests::onBackgroundClicked);
    setInitialState();
}

void SlideTests::createSlides()
{
    for (std::size_t i = 0; i < slideImages.size(); ++i) {
        auto* image = new ImageView(this);
        image->setObjectName(QStringLiteral("slide%1Image").arg(i + 1));
        place(image, {0, 0, kSlideWidth, kSlideHeight});
        image->setPicture(resources::testSlide(static_cast<int>(i) + 1));
        image->setAccessibleName(kSlideName.arg(i + 1));
        slideImages[i] = image;
    }
}

void SlideTests::createAnswerBoxes()
{
    for (std::size_t i = 0; i < answerBoxes.size(); ++i) {
        auto* box = new AnswerBox(QString::number(i + 1), this);
        box->setObjectName(QStringLiteral("answerBox%1").arg(i + 1));
        place(box, {kBoxLeft, kBoxTops[i], kBoxWidth, kBoxHeight});
        setFontPoints(box, kBoxPoints);
        box->setStyleSheet(kBoxStyle);
        answerBoxes[i] = box;
    }
}

void SlideTests::createControls()
{
    using W = SlideTests;
    // Member, caption, geometry, points, colour, role name.
    static const ControlDesign<W> kControls[] = {
        {&W::enterButton, kEnterCaption, {680, 240, 145, 41}, 12, hexColour(0xFFFF80), "enterButton"},
        {&W::slideBar, nullptr, {656, 288, 177, 33}, 0, kNoColour, "slideBar"},
        {&W::arrowsImage, nullptr, {656, 320, 176, 33}, 0, kNoColour, "arrowsImage"},
        {&W::resultButton, kResultCaption, {688, 384, 145, 41}, 12, hexColour(0xFF8080), "resultButton"},
        {&W::messageText, "", {8, 464, 553, 81}, kTextPoints, kNoColour, "messageText"},
        {&W::badge, nullptr, {8, 560, 100, 26}, 0, kNoColour, "badge"},
    };
    createFromTable(this, kControls);
    slideBar->setRange(1, slidetests::kSlides);
    slideBar->setAccessibleName(kSlideBarName);
    arrowsImage->setPicture(resources::slideArrows());
    arrowsImage->setAccessibleName(kArrowsName);
    badge->setPicture(resources::badge());
    badge->setAccessibleName(kBadgeName);
}

void SlideTests::connectControls()
{
    // Ticking or unticking a box brings "Ввод ответа" back.
    for (CheckBox* box : answerBoxes)
        connect(box, &CheckBox::toggled, this, &SlideTests::offerAnswer);
    connect(slideBar, &ScrollBar::valueChanged, this, &SlideTests::onSlideChanged);
    connect(enterButton, &Button::clicked, this, &SlideTests::enterAnswer);
    connect(resultButton, &Button::clicked, this, &SlideTests::showResult);
    connect(badge, &ImageView::clicked, this, &SlideTests::showAbout);
}

void SlideTests::setInitialState()
{
    for (ImageView* slide : slideImages)
        slide->setVisible(false);
    resultButton->setVisible(false);
    tally.reset();
    slideBar->setVisible(true);
}

void SlideTests::onSlideChanged()
{
    messageText->setText(QString());
    const int chosen = slideBar->value();
    for (std::size_t i = 0; i < slideImages.size(); ++i)
        slideImages[i]->setVisible(static_cast<int>(i) + 1 == chosen);
}

void SlideTests::offerAnswer() { enterButton->setVisible(true); }

void SlideTests::enterAnswer()
{
    messageText->setTextColor(kBlack);
    messageText->setText(kWrong);
    slidetests::Ticks ticks{};
    for (std::size_t i = 0; i < answerBoxes.size(); ++i)
        ticks[i] = answerBoxes[i]->isChecked() ? 1 : 0;
    // After a return to the main window slide 1 is shown together with the last one chosen.
    std::vector<int> shown;
    for (int n = 1; n <= slidetests::kSlides; ++n)
        if (slideImages[static_cast<std::size_t>(n - 1)]->isVisibleTo(this))
            shown.push_back(n);
    if (tally.answer(slideBar->value(), shown, ticks))
        messageText->setText(kRight);
    for (CheckBox* box : answerBoxes)
        box->setChecked(false);
    enterButton->setVisible(false);
    if (tally.answers() == kAnswersForResult)
        resultButton->setVisible(true);
}

void SlideTests::showResult()
{
    messageText->setTextColor(kResultColour);
    messageText->setText(tally.resultText());
    services().recorder().record(problem_results::slideTests(tally), PupilName::AskedOncePerRun);
    tally.reset();
    resultButton->setVisible(false);
    slideBar->setVisible(false);
}

void SlideTests::onBackgroundClicked()
{
    hide();
    navigator().showMain();
    slideImages[0]->setVisible(true);
}

void SlideTests::showAbout() { navigator().showAbout(); }

void SlideTests::openWithText(const QString& text)
{
    showInFront();
    slideImages[0]->setVisible(true);
    slideBar->setVisible(true);
    messageText->setText(text);
}
