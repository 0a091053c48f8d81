// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/text_windows.h"

#include "app/text_windows_texts.h"
#include "platform/navigator.h"
#include "resources/pictures.h"
#include "workbench/model/lab_instruction.h"

using namespace text_windows_texts;

namespace {

// The big text box, the close hint and the badge stand alike in the two text windows.
MultiLineTextBox* bigText(QWidget* parent, const char* name)
{
    auto* text = new MultiLineTextBox(QString(), parent);
    text->setObjectName(QString::fromLatin1(name));
    placeTwips(text, 120, 120, 7935, 5535);
    setFontPoints(text, 18);
    return text;
}

Label* closeHint(QWidget* parent)
{
    auto* label = new Label(kCloseHint, parent);
    label->setObjectName(QStringLiteral("closeHintLabel"));
    placeTwips(label, 120, 5880, 7815, 495);
    setFontPoints(label, 12);
    return label;
}

// The instruction lines carry leading spaces meant to push each onto a new row; how far
// a space reaches depends on the font, so each line becomes a paragraph of its own instead.
QString instructionRows(const QStringList& lines)
{
    QStringList rows;
    for (const QString& line : lines)
        rows << line.trimmed();
    return rows.join(QLatin1Char('\n'));
}

ImageBox* badgeImage(QWidget* parent)
{
    auto* image = new ImageBox(parent);
    image->setObjectName(QStringLiteral("badge"));
    placeTwips(image, 120, 7200, 1500, 390);
    image->setPicture(resources::badge());
    image->setAccessibleName(kBadgeName);
    return image;
}

}  // namespace

// ---------------------------------------------------------------- InstructionWindow

InstructionWindow::InstructionWindow(Forms& forms) : Form(forms, kInstructionTitle, 8475, 7710)
{
    instructionText = bigText(this, "instructionText");
    closeHintLabel = closeHint(this);
    instructionButton = new CommandButton(kInstructionButton, this);
    instructionButton->setObjectName(QStringLiteral("instructionButton"));
    placeTwips(instructionButton, 120, 6480, 6975, 495);
    setFontPoints(instructionButton, 12);
    instructionButton->setBackgroundColor(hexColour(0xC0FFFF));
    badge = badgeImage(this);
    connect(badge, &ImageBox::clicked, this, &InstructionWindow::showAbout);
    connect(instructionButton, &CommandButton::clicked, this, &InstructionWindow::showInstructionLines);
    connect(closeHintLabel, &Label::clicked, this, &QWidget::hide);
    connect(instructionText, &MultiLineTextBox::clicked, this, &QWidget::hide);
    connect(this, &Form::backgroundClicked, this, &QWidget::hide);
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
    setFontPoints(instructionText, 14);
    instructionText->setText(instructionRows(workbench::labInstructionLines()));
}

void InstructionWindow::showAbout() { navigator().showAbout(); }

// ---------------------------------------------------------------- ProgramHelpWindow

ProgramHelpWindow::ProgramHelpWindow(Forms& forms) : Form(forms, kProgramHelpTitle, 8505, 7680)
{
    helpText = bigText(this, "helpText");
    closeHintLabel = closeHint(this);
    badge = badgeImage(this);
    connect(badge, &ImageBox::clicked, this, &ProgramHelpWindow::showAbout);
    connect(closeHintLabel, &Label::clicked, this, &QWidget::hide);
    connect(helpText, &MultiLineTextBox::clicked, this, &QWidget::hide);
    connect(this, &Form::backgroundClicked, this, &QWidget::hide);
}

void ProgramHelpWindow::showText(const QString& text)
{
    showInFront();
    helpText->setText(text);
}

void ProgramHelpWindow::showAbout() { navigator().showAbout(); }

// ---------------------------------------------------------------- AboutWindow

AboutWindow::AboutWindow(Forms& forms)
    : Form(forms, kAboutTitle, 6855, 4005), emblemScene_(resources::aboutEmblem(), UserRect{0, 0, 161, 161})
{
    // The heading names the program: it is the work of its developers, not of one author.
    headingLabel = new Label(kAboutHeading, this);
    headingLabel->setObjectName(QStringLiteral("headingLabel"));
    placeTwips(headingLabel, 2280, 120, 3015, 495);
    setFontPoints(headingLabel, 18);
    contactLabel = new Label(kAboutText, this);
    contactLabel->setObjectName(QStringLiteral("contactLabel"));
    placeTwips(contactLabel, 2520, 3120, 3975, 735);
    setFontPoints(contactLabel, 12);
    aboutImage = new ImageBox(this);
    aboutImage->setObjectName(QStringLiteral("aboutImage"));
    placeTwips(aboutImage, 240, 240, 1725, 2100);
    aboutImage->setPicture(resources::aboutPicture());
    aboutImage->setAccessibleName(kAboutPictureName);
    emblemPicture = new PictureBox(this);
    emblemPicture->setObjectName(QStringLiteral("emblemPicture"));
    placeTwips(emblemPicture, 2640, 600, 2415, 2415);
    emblemPicture->showScene(&emblemScene_);
    emblemPicture->setAccessibleName(kEmblemName);
    // Every part of the window closes it, except the emblem.
    connect(headingLabel, &Label::clicked, this, &QWidget::hide);
    connect(contactLabel, &Label::clicked, this, &QWidget::hide);
    connect(aboutImage, &ImageBox::clicked, this, &QWidget::hide);
    connect(this, &Form::backgroundClicked, this, &QWidget::hide);
}
