// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The window icon: the PNG renderings of the program's one SVG icon in the sizes a title bar,
// a task bar and a window switcher take, as pixels made at build time (cmake/Program.cmake).

#include <QtGlobal>
#include <span>

namespace resources {

struct WindowIconImage {
    int width;
    int height;
    const quint32* pixels;  // ARGB32 (QImage::Format_ARGB32), row after row
};

std::span<const WindowIconImage> windowIconImages();

}  // namespace resources
