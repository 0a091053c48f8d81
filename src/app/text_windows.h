// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Three small windows that show a text and close on a click: the instruction for the
// laboratory works, the program description and About.

#include "platform/window.h"
#include "platform/model/picture_scene.h"

// The instruction for the laboratory works, or another text the workbench shows in it.
class InstructionWindow final : public Window {
    Q_OBJECT
public:
    explicit InstructionWindow(WindowRegistry& forms);
    void showText(const QString& text);
    void showLabInstructions();

private:
    void showInstructionLines();
    void showAbout();

    TextArea* instructionText = nullptr;
    Label* closeHintLabel = nullptr;
    Button* instructionButton = nullptr;
    ImageView* badge = nullptr;
};

// The program description, opened by the main window's help button.
class ProgramHelpWindow final : public Window {
    Q_OBJECT
public:
    explicit ProgramHelpWindow(WindowRegistry& forms);
    void showText(const QString& text);

private:
    void showAbout();

    TextArea* helpText = nullptr;
    Label* closeHintLabel = nullptr;
    ImageView* badge = nullptr;
};

class AboutWindow final : public Window {
    Q_OBJECT
public:
    explicit AboutWindow(WindowRegistry& forms);

private:
    Label* headingLabel = nullptr;
    Label* contactLabel = nullptr;
    ImageView* aboutImage = nullptr;
    PictureWidget* emblemPicture = nullptr;
    PictureScene emblemScene_;
};
