// SPDX-License-Identifier: GPL-3.0-or-later
#include "workbench/grating_calculator.h"

#include "platform/control_table.h"
#include "platform/model/conversions.h"
#include "platform/navigator.h"
#include "resources/pictures.h"
#include "workbench/model/calculator_texts.h"

// setInitialState runs last because it writes into text fields that only exist once the control
// table has been created.
GratingCalculator::GratingCalculator(WindowRegistry& forms) : Window(forms, calc::text::windowTitle, {484, 497})
{
    using namespace calc;
    using W = GratingCalculator;
    // Member, caption, geometry, points, colour, role name; in reading order, which is also
    // the keyboard order.
    static const ControlDesign<W> kControls[] = {
        {&W::legYLabel, text::legY, {24, 8, 49, 33}, 13.5, kNoColour, "legYLabel"},
        {&W::legYText, "", {80, 8, 153, 33}, 0, kNoColour, "legYText"},
        {&W::periodLabel, text::period, {264, 8, 113, 41}, 0, kNoColour, "periodLabel"},
        {&W::orderLabel, text::order, {392, 24, 65, 17}, 0, kNoColour, "orderLabel"},
        {&W::legXLabel, text::legX, {24, 48, 49, 25}, 13.5, kNoColour, "legXLabel"},
        {&W::legXText, "", {80, 48, 153, 33}, 0, kNoColour, "legXText"},
        {&W::periodText, "", {264, 48, 113, 33}, 0, kNoColour, "periodText"},
        {&W::orderText, text::firstOrder, {384, 48, 81, 33}, 0, kNoColour, "orderText"},
        {&W::resultLabel, text::result, {80, 104, 161, 25}, 0, kNoColour, "resultLabel"},
        {&W::countLabel, text::count, {264, 104, 153, 25}, 0, kNoColour, "countLabel"},
        {&W::computeButton, text::compute, {16, 136, 57, 33}, 15, hexColour(0xFF8080), "computeButton"},
        {&W::resultText, text::result, {80, 136, 161, 33}, 15, kNoColour, "resultText"},
        {&W::countText, text::oneWavelength, {256, 136, 73, 31}, 0, kNoColour, "countText"},
        {&W::showAllButton, text::showAll, {360, 136, 113, 33}, 9.75, hexColour(0xC0FFFF), "showAllButton"},
        {&W::clearButton, text::clear, {384, 176, 89, 41}, 9.75, hexColour(0xFFFFC0), "clearButton"},
        {&W::instructionLabel, "", {256, 240, 217, 217}, 12, kNoColour, "instructionLabel"},
        {&W::badge, nullptr, {8, 464, 100, 26}, 0, kNoColour, "badge"},
    };
    // The members named in kControls start as null, and every line below dereferences them, so all
    // of them must be set by this call first.
    createFromTable(this, kControls);
    for (Label* label : {legYLabel, periodLabel, orderLabel, legXLabel, resultLabel, countLabel})
        label->setAlignment(Qt::AlignCenter);
    for (TextField* box : {legYText, legXText, periodText, orderText, resultText, countText})
        box->setAlignment(Qt::AlignCenter);
    badge->setPicture(resources::badge());
    badge->setAccessibleName(calc::text::badgeName);
    legYText->setAccessibleName(text::legYName);
    legXText->setAccessibleName(text::legXName);
    periodText->setAccessibleName(text::periodName);
    orderText->setAccessibleName(text::orderName);
    resultText->setAccessibleName(text::resultName);
    countText->setAccessibleName(text::countName);

    connect(computeButton, &Button::clicked, this, &GratingCalculator::compute);
    connect(showAllButton, &Button::clicked, this, &GratingCalculator::showAll);
    connect(clearButton, &Button::clicked, this, &GratingCalculator::clearResults);
    // A click on the instruction only hides the window; unlike a click on the background, it never
    // resets the counts.
    connect(instructionLabel, &Label::clicked, this, &QWidget::hide);
    connect(badge, &ImageView::clicked, this, [this] { navigator().showAbout(); });
    connect(this, &Window::backgroundClicked, this, &GratingCalculator::onBackgroundClicked);
    // count_ follows every edit of the count box, so a typed number replaces one counted by
    // openFromWorkbench, and text with no number in it gives 0.
    connect(countText, &TextField::textChanged, this, [this](const QString& typed) { count_ = calc::typedCount(typed); });
    setInitialState();
}

void GratingCalculator::setInitialState()
{
    showScene(&printedList_);
    instructionLabel->setCaption(calc::text::instruction);
    // The period and both legs start from the workbench's current readings; the order and count
    // boxes keep their table captions, and count_ keeps its initial 1.
    const GratingReadings workbench = navigator().workbenchReadings();
    periodText->setText(num::toText(workbench.periodMm));
    legYText->setText(num::toText(workbench.legYMm));
    legXText->setText(num::toText(workbench.legXMm));
}

void GratingCalculator::openFromWorkbench(const GratingReadings& workbench)
{
    showInFront();
    // A new leg Y in the workbench is a new measurement: one more wavelength to compute.
    if (num::wholeNumber(legYText->text()) != workbench.legYMm) {
        legYText->setText(num::toText(workbench.legYMm));
        showCount(count_ + 1);
    }
    // The order is copied on every opening, whether or not Y changed.
    orderText->setText(num::toText(workbench.order));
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
    // The count is frozen here; showAll and clearResults use this copy, not the live box, so
    // raising the count after "=" does not widen them.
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
    // Must run before resultCount is zeroed: it empties only positions 1..resultCount, and
    // positions beyond that keep their values.
    results.clear(resultCount);
    resultCount = 0;
    // Sets count_ to 0 as well, so the next opening with a new Y shows 1.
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
        // The workbench keeps its own count, which restarts along with the calculator's.
        navigator().restartWorkbenchCount();
    }
    hide();
}
