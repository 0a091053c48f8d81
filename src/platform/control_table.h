// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Creating a window's controls from a table of designs. A design row names the member
// that receives the control, its caption, its twips geometry (left, top, width, height),
// its font size in points, where the row has one a background colour (-1: none), and
// the control's role name (its objectName, by which tests and tools find it). The caption is
// the Russian source, shown in the language installed (see platform/model/ui_text.h).

#include "platform/controls.h"
#include "platform/model/ui_text.h"

#include <QString>

// The common design row: a control of kind Control on window Window.
template <class Window, class Control>
struct ControlDesign {
    Control* Window::*member;
    const char* caption;
    double left, top, width, height, points;
    QRgb background = kNoColour;
    const char* name = nullptr;
};

template <class Control, class Window, class Design, std::size_t N>
void createFromTable(Window* window, const Design (&table)[N])
{
    for (const Design& d : table) {
        // Captions are marked in the window's texts with the window's class as context.
        auto* control = new Control(ui::translated(Window::staticMetaObject.className(), d.caption), window);
        placeTwips(control, d.left, d.top, d.width, d.height);
        setFontPoints(control, d.points);
        if constexpr (requires { d.background; }) {
            if (isColour(d.background))
                control->setBackgroundColor(d.background);
        }
        if constexpr (requires { d.name; }) {
            if (d.name != nullptr)
                control->setObjectName(QString::fromLatin1(d.name));
        }
        window->*d.member = control;
    }
}
