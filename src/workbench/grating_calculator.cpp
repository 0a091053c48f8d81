// SPDX-License-Identifier: GPL-3.0-or-later
#include "workbench/grating_calculator.h"

#include "platform/model/conversions.h"
#include "platform/navigator.h"
#include "resources/pictures.h"
#include "workbench/model/calculator_texts.h"

namespace {

template <class Control>
Control* named(Control* control, const char* name)
{
    control->setObjectName(QString::fromLatin1(name));
    return control;
}

Label* centredLabel(const QString& caption, QWidget* parent, double l, double t, double w, double h)
{
    auto* label = new Label(caption, parent);
    placeTwips(label, l, t, w, h);
    label->setAlignment(Qt::AlignCenter);
    return label;
}

TextBox* centredText(const QString& text, QWidget* parent, double l, double t, double w, double h)
{
    auto* box = new TextBox(text, parent);
    placeTwips(box, l, t, w, h);
    box->setAlignment(Qt::AlignCenter);
    return box;
}

CommandButton* button(const QString& caption, QWidget* parent, double l, double t, double w, double h,
                      unsigned colour, double points)
{
    auto* b = new CommandButton(caption, parent);
    placeTwips(b, l, t, w, h);
    b->setBackgroundColor(hexColour(colour));
    setFontPoints(b, points);
    return b;
}

}  // namespace

GratingCalculator::GratingCalculator(Forms& forms) : Form(forms, calc::text::windowTitle, 7260, 7455)
{
    using namespace calc;
    // Created in reading order, which is also the keyboard order.
    legYLabel = named(centredLabel(text::legY, this, 360, 120, 735, 495), "legYLabel");
    setFontPoints(legYLabel, 13.5);
    legYText = named(centredText(QString(), this, 1200, 120, 2295, 495), "legYText");
    periodLabel = named(centredLabel(text::period, this, 3960, 120, 1695, 615), "periodLabel");
    orderLabel = named(centredLabel(text::order, this, 5880, 360, 975, 255), "orderLabel");
    legXLabel = named(centredLabel(text::legX, this, 360, 720, 735, 375), "legXLabel");
    setFontPoints(legXLabel, 13.5);
    legXText = named(centredText(QString(), this, 1200, 720, 2295, 495), "legXText");
    periodText = named(centredText(QString(), this, 3960, 720, 1695, 495), "periodText");
    orderText = named(centredText(text::firstOrder, this, 5760, 720, 1215, 495), "orderText");
    resultLabel = named(centredLabel(text::result, this, 1200, 1560, 2415, 375), "resultLabel");
    countLabel = named(centredLabel(text::count, this, 3960, 1560, 2295, 375), "countLabel");
    computeButton = named(button(text::compute, this, 240, 2040, 855, 495, 0xFF8080, 15), "computeButton");
    resultText = named(centredText(text::result, this, 1200, 2040, 2415, 495), "resultText");
    setFontPoints(resultText, 15);
    countText = named(centredText(text::oneWavelength, this, 3840, 2040, 1095, 465), "countText");
    showAllButton = named(button(text::showAll, this, 5400, 2040, 1695, 495, 0xC0FFFF, 9.75), "showAllButton");
    clearButton = named(button(text::clear, this, 5760, 2640, 1335, 615, 0xFFFFC0, 9.75), "clearButton");
    instructionLabel = named(new Label(QString(), this), "instructionLabel");
    placeTwips(instructionLabel, 3840, 3600, 3255, 3255);
    setFontPoints(instructionLabel, 12);
    badge = named(new ImageBox(this), "badge");
    placeTwips(badge, 120, 6960, 1500, 390);
    badge->setPicture(resources::badge());
    badge->setAccessibleName(calc::text::badgeName);
    legYText->setAccessibleName(text::legYName);
    legXText->setAccessibleName(text::legXName);
    periodText->setAccessibleName(text::periodName);
    orderText->setAccessibleName(text::orderName);
    resultText->setAccessibleName(text::resultName);
    countText->setAccessibleName(text::countName);

    connect(computeButton, &CommandButton::clicked, this, &GratingCalculator::compute);
    connect(showAllButton, &CommandButton::clicked, this, &GratingCalculator::showAll);
    connect(clearButton, &CommandButton::clicked, this, &GratingCalculator::clearResults);
    connect(instructionLabel, &Label::clicked, this, &QWidget::hide);
    connect(badge, &ImageBox::clicked, this, [this] { navigator().showAbout(); });
    connect(this, &Form::backgroundClicked, this, &GratingCalculator::onBackgroundClicked);
    connect(countText, &TextBox::textChanged, this, [this](const QString& typed) { count_ = calc::typedCount(typed); });
    setInitialState();
}

void GratingCalculator::setInitialState()
{
    showScene(&printedList_);
    instructionLabel->setCaption(calc::text::instruction);
    const GratingReadings workbench = navigator().workbenchReadings();
    periodText->setText(workbench.period);
    legYText->setText(workbench.legY);
    legXText->setText(workbench.legX);
}

void GratingCalculator::openFromWorkbench(const GratingReadings& workbench)
{
    showInFront();
    // A new leg Y in the workbench is a new measurement: one more wavelength to compute.
    if (legYText->text() != workbench.legY) {
        legYText->setText(workbench.legY);
        showCount(count_ + 1);
    }
    orderText->setText(workbench.order);
}

void GratingCalculator::showCount(int n)
{
    count_ = n;
    countText->setText(num::toText(n));
}

void GratingCalculator::compute()
{
    const double y = num::typedNumber(legYText->text());
    const double d = num::typedNumber(periodText->text());
    const double x = num::typedNumber(legXText->text());
    const double k = num::typedNumber(orderText->text());
    resultCount = count_;
    const calc::Wavelength lambda = calc::wavelength(d, y, x, k);
    // With X or k at 0 the empty positions stay empty, so the next "=" fills them.
    if (results.fillEmpty(resultCount, lambda.micrometres) == 0)
        return;
    resultText->setText(lambda.problem == calc::Problem::None ? calc::resultText(lambda.micrometres)
                                                               : calc::hint(lambda.problem));
}

void GratingCalculator::showAll()
{
    for (int i = 1; i <= calc::ResultList::positionsCovered(resultCount); ++i)
        printedList_.show(i, calc::listLine(i, results.at(i)));
    update();
}

void GratingCalculator::clearResults()
{
    legYText->setText(QString());
    resultText->setText(calc::text::result);
    results.clear(resultCount);
    resultCount = 0;
    showCount(0);
    printedList_.clear();
    update();
}

void GratingCalculator::onBackgroundClicked()
{
    // Closed with no measurement taken: the count goes back to 0, so that the next
    // opening with a measurement makes it 1.
    if (count_ == 1 && legYText->text().isEmpty()) {
        resultCount = 0;
        showCount(0);
        navigator().restartWorkbenchCount();
    }
    hide();
}
