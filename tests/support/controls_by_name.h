// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Tests reach a window's controls as a user sees them: by the role name each control
// carries (its objectName, the same as the member that holds it) or by its caption.
// A control that is not there fails the test instead of crashing it.

#include "platform/controls.h"

#include <QString>
#include <stdexcept>
#include <string>
#include <QWidget>

template <class T>
T& named(const QWidget& window, const char* name)
{
    T* found = window.findChild<T*>(QString::fromLatin1(name));
    if (found == nullptr)
        throw std::runtime_error(std::string("no control named ") + name);
    return *found;
}

// The command button with this caption.
inline Button& buttonCaptioned(const QWidget& window, const QString& caption)
{
    for (Button* b : window.findChildren<Button*>())
        if (b->caption() == caption)
            return *b;
    throw std::runtime_error("no button captioned " + caption.toStdString());
}
