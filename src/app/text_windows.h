// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Three small windows that show a text and close on a click: the instruction for the
// laboratory works, the program description and About.

#include "platform/form.h"
#include "platform/model/picture_scene.h"

// The instruction for the laboratory works, or another text the workbench shows in it.
class InstructionWindow final : public Form {
    Q_OBJECT
public:
    explicit InstructionWindow(Forms& forms);
    void showText(const QString& text);
    void showLabInstructions();

private:
    void showInstructionLines();
    void showAbout();

    MultiLineTextBox* instructionText = nullptr;
    Label* closeHintLabel = nullptr;
    CommandButton* instructionButton = nullptr;
    ImageBox* badge = nullptr;
};

// The program description, opened by the main window's help button.
class ProgramHelpWindow final : public Form {
    Q_OBJECT
public:
    explicit ProgramHelpWindow(Forms& forms);
    void showText(const QString& text);

private:
    void showAbout();

    MultiLineTextBox* helpText = nullptr;
    Label* closeHintLabel = nullptr;
    ImageBox* badge = nullptr;
};

class AboutWindow final : public Form {
    Q_OBJECT
public:
    explicit AboutWindow(Forms& forms);

private:
    Label* headingLabel = nullptr;
    Label* contactLabel = nullptr;
    ImageBox* aboutImage = nullptr;
    PictureBox* emblemPicture = nullptr;
    PictureScene emblemScene_;
};
