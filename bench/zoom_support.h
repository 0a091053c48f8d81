// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Shows a window at a zoom of its design and runs events until its size has settled and
// its pictures are drawn at the new scale: frames cost what they cost at that size.

#include "platform/window.h"

#include <QEventLoop>
#include <QTimer>

inline void showAtZoom(Window& window, double factor)
{
    window.showInFront();
    window.resize(Zoom{factor, {}}.size(window.designSize()));
    QEventLoop loop;
    QTimer::singleShot(400, &loop, &QEventLoop::quit);
    loop.exec();
}
