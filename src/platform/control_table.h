// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A window's controls as one table of designs, one row per control in the order they are
// created (a later row lies above an earlier one where they overlap). A row names the
// member that receives the control, its caption, its rectangle in design pixels (pixels at
// factor 1, relative to the widget that holds it), its font size in points (0: the
// window's font), a background colour (-1: none; a picture's ground), its role name (its
// objectName, by which tests and tools find it), whether a button leaves its window, and
// the control that holds it (none: the window). The window then sets what a row does not
// hold: ranges, pictures, accessible names, alignment.

#include "platform/controls.h"
#include "platform/window.h"
#include "platform/model/ui_text.h"

#include <QString>
#include <cstddef>
#include <optional>
#include <variant>

// A row's caption. Characters are the Russian source, shown in the language installed with
// the window's class as their context; a ui::Text is shown in its own context; a QString is
// already translated and shown as it is (see platform/model/ui_text.h). Each is translated
// when the control is made, never when the table is.
class DesignCaption {
public:
    DesignCaption() = default;
    DesignCaption(std::nullptr_t) {}  // NOLINT: a control without a caption
    DesignCaption(const char* source) : source_(source) {}  // NOLINT: written as the row's text
    template <const char* Context>
    DesignCaption(const ui::Text<Context>& text) : context_(Context), source_(text.source)  // NOLINT
    {
    }
    DesignCaption(QString shown) : shown_(std::move(shown)), isShown_(true) {}  // NOLINT

    QString text(const char* windowContext) const
    {
        if (isShown_)
            return shown_;
        if (source_ == nullptr)
            return {};
        return ui::translated(context_ != nullptr ? context_ : windowContext, source_);
    }

private:
    const char* context_ = nullptr;
    const char* source_ = nullptr;
    QString shown_;
    bool isShown_ = false;
};

// A button that ends the program or leaves its window: never the first focus of a window.
enum class Leaves : bool { No, Yes };

// A frame drawn round a group of controls; the window keeps no member for it.
struct GroupFrame {};

// The member that receives a row's control; its type says what kind of control the row makes.
template <class Window>
using ControlMember =
    std::variant<Button* Window::*, Label* Window::*, TextField* Window::*, TextArea* Window::*,
                 CheckBox* Window::*, RadioButton* Window::*, GroupBox* Window::*, ScrollBar* Window::*,
                 ImageView* Window::*, PictureWidget* Window::*, GroupFrame>;

template <class Window>
struct ControlDesign {
    ControlMember<Window> member;
    DesignCaption caption;
    QRectF design;
    double points = 0;
    QRgb background = kNoColour;
    const char* name = nullptr;
    Leaves leaves = Leaves::No;
    std::optional<ControlMember<Window>> holder = std::nullopt;
};

namespace control_table {

template <class Control>
Control* make(const QString& caption, QRgb background, QWidget* parent)
{
    if constexpr (std::is_same_v<Control, ScrollBar>)
        return new ScrollBar(0, 0, 0, parent);  // the window sets its range
    else if constexpr (std::is_same_v<Control, PictureWidget>)
        return new PictureWidget(parent, isColour(background) ? background : kWhite);
    else if constexpr (std::is_constructible_v<Control, QString, QWidget*>)
        return new Control(caption, parent);
    else
        return new Control(parent);
}

template <class Window>
QWidget* widgetOf(Window* window, const ControlMember<Window>& member)
{
    return std::visit(
        [window](const auto& m) -> QWidget* {
            if constexpr (std::is_same_v<std::decay_t<decltype(m)>, GroupFrame>)
                return nullptr;
            else
                return window->*m;
        },
        member);
}

template <class Window>
QWidget* create(Window* window, const ControlDesign<Window>& d)
{
    QWidget* parent = d.holder ? widgetOf(window, *d.holder) : window;
    return std::visit(
        [&](const auto& m) -> QWidget* {
            if constexpr (std::is_same_v<std::decay_t<decltype(m)>, GroupFrame>) {
                return new ShapeWidget(parent);
            } else {
                using Control = std::remove_pointer_t<std::remove_reference_t<decltype(window->*m)>>;
                Control* control = make<Control>(
                    d.caption.text(Window::staticMetaObject.className()), d.background, parent);
                if constexpr (requires { control->setBackgroundColor(d.background); }) {
                    if (isColour(d.background))
                        control->setBackgroundColor(d.background);
                }
                if constexpr (requires { control->setLeaves(true); })
                    control->setLeaves(d.leaves == Leaves::Yes);
                window->*m = control;
                return control;
            }
        },
        d.member);
}

}  // namespace control_table

template <class Window, std::size_t N>
void createFromTable(Window* window, const ControlDesign<Window> (&table)[N])
{
    for (const ControlDesign<Window>& d : table) {
        QWidget* control = control_table::create(window, d);
        if (d.name != nullptr)
            control->setObjectName(QString::fromLatin1(d.name));
        window->place(control, d.design);
        if (d.points > 0)
            window->setFontPoints(control, d.points);
    }
}
