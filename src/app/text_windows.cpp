// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/text_windows.h"

#include "app/text_windows_texts.h"
#include "platform/control_table.h"
#include "platform/navigator.h"
#include "resources/pictures.h"
#include "workbench/model/lab_instruction.h"

using namespace text_windows_texts;

namespace {

// The big text box, the close hint and the badge stand alike in the two text windows,
// design pixels.
constexpr QRectF kBigTextPlace{8, 8, 529, 369};
constexpr double kBigTextPoints = 18;
constexpr QRectF kCloseHintPlace{8, 392, 521, 33};
constexpr QRectF kBadgePlace{8, 480, 100, 26};
// The lab instruction's lines are smaller than the texts the windows are opened with.
constexpr double kInstructionPoints = 14;

// The instruction lines carry leading spaces meant to push each onto a new row; how far
// a space reaches depends on the font, so each line becomes a paragraph of its own instead.
QString instructionRows(const QStringList& lines)
{
    QStringList rows;
    for (const QString& line : lines)
        rows << line.trimmed();
    return rows.join(QLatin1Char('\n'));
}

}  // namespace

// ---------------------------------------------------------------- InstructionWindow

InstructionWindow::InstructionWindow(WindowRegistry& forms) : Window(forms, kInstructionTitle, {565, 514})
{
    using W = InstructionWindow;
    // Member, caption, geometry, points, colour, role name.
    static const ControlDesign<W> kControls[] = {
        {&W::instructionText, "", kBigTextPlace, kBigTextPoints, kNoColour, "instructionText"},
        {&W::closeHintLabel, kCloseHint, kCloseHintPlace, 12, kNoColour, "closeHintLabel"},
        {&W::instructionButton, kInstructionButton, {8, 432, 465, 33}, 12, hexColour(0xC0FFFF), "instructionButton"},
        {&W::badge, nullptr, kBadgePlace, 0, kNoColour, "badge"},
    };
    createFromTable(this, kControls);
    badge->setPicture(resources::badge());
    badge->setAccessibleName(kBadgeName);
    connect(badge, &ImageView::clicked, this, &InstructionWindow::showAbout);
    connect(instructionButton, &Button::clicked, this, &InstructionWindow::showInstructionLines);
    connect(closeHintLabel, &Label::clicked, this, &QWidget::hide);
    connect(instructionText, &TextArea::clicked, this, &QWidget::hide);
    connect(this, &Window::backgroundClicked, this, &QWidget::hide);
}

void InstructionWindow::showText(const QString& text)
{
    showInFront();
    instructionText->setText(text);
}

void InstructionWindow::showLabInstructions()
{
    showInFront();
    showInstructionLines();
}

void InstructionWindow::showInstructionLines()
{
    setFontPoints(instructionText, kInstructionPoints);
    instructionText->setText(instructionRows(workbench::labInstructionLines()));
}

void InstructionWindow::showAbout() { navigator().showAbout(); }

// ---------------------------------------------------------------- ProgramHelpWindow

ProgramHelpWindow::ProgramHelpWindow(WindowRegistry& forms) : Window(forms, kProgramHelpTitle, {567, 512})
{
    using W = ProgramHelpWindow;
    // Member, caption, geometry, points, colour, role name.
    static const ControlDesign<W> kControls[] = {
        {&W::helpText, "", kBigTextPlace, kBigTextPoints, kNoColour, "helpText"},
        {&W::closeHintLabel, kCloseHint, kCloseHintPlace, 12, kNoColour, "closeHintLabel"},
        {&W::badge, nullptr, kBadgePlace, 0, kNoColour, "badge"},
    };
    createFromTable(this, kControls);
    badge->setPicture(resources::badge());
    badge->setAccessibleName(kBadgeName);
    connect(badge, &ImageView::clicked, this, &ProgramHelpWindow::showAbout);
    connect(closeHintLabel, &Label::clicked, this, &QWidget::hide);
    connect(helpText, &TextArea::clicked, this, &QWidget::hide);
    connect(this, &Window::backgroundClicked, this, &QWidget::hide);
}

void ProgramHelpWindow::showText(const QString& text)
{
    showInFront();
    helpText->setText(text);
}

void ProgramHelpWindow::showAbout() { navigator().showAbout(); }

// ---------------------------------------------------------------- AboutWindow

AboutWindow::AboutWindow(WindowRegistry& forms)
    : Window(forms, kAboutTitle, {457, 267}), emblemScene_(resources::aboutEmblem(), UserRect{0, 0, 161, 161})
{
    // The heading names the program: it is the work of its developers, not of one author.
    using W = AboutWindow;
    // Member, caption, geometry, points, colour, role name.
    static const ControlDesign<W> kControls[] = {
        {&W::headingLabel, kAboutHeading, {152, 8, 201, 33}, 18, kNoColour, "headingLabel"},
        {&W::contactLabel, kAboutText, {168, 208, 265, 49}, 12, kNoColour, "contactLabel"},
        {&W::aboutImage, nullptr, {16, 16, 115, 140}, 0, kNoColour, "aboutImage"},
        {&W::emblemPicture, nullptr, {176, 40, 161, 161}, 0, kWhite, "emblemPicture"},
    };
    createFromTable(this, kControls);
    aboutImage->setPicture(resources::aboutPicture());
    aboutImage->setAccessibleName(kAboutPictureName);
    emblemPicture->showScene(&emblemScene_);
    emblemPicture->setAccessibleName(kEmblemName);
    // Every part of the window closes it, except the emblem.
    connect(headingLabel, &Label::clicked, this, &QWidget::hide);
    connect(contactLabel, &Label::clicked, this, &QWidget::hide);
    connect(aboutImage, &ImageView::clicked, this, &QWidget::hide);
    connect(this, &Window::backgroundClicked, this, &QWidget::hide);
}
