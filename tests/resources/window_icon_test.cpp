// SPDX-License-Identifier: GPL-3.0-or-later
// The window icon built in as pixels is, pixel for pixel, the PNG rendering the menus show.
#include "resources/window_icon.h"

#include <QDir>
#include <QImage>
#include <gtest/gtest.h>

TEST(WindowIcon, PixelsAreThePngRenderingsOfEachSize)
{
    std::vector<int> sides;
    for (const resources::WindowIconImage& image : resources::windowIconImages()) {
        SCOPED_TRACE(image.width);
        const QImage builtIn(reinterpret_cast<const uchar*>(image.pixels), image.width, image.height,
                             QImage::Format_ARGB32);
        const QImage png = QImage(QDir(QStringLiteral(VOLNETIKA_ICON_DIR)).filePath(QStringLiteral("%1.png").arg(image.width)))
                               .convertToFormat(QImage::Format_ARGB32);
        ASSERT_FALSE(png.isNull());
        EXPECT_EQ(builtIn, png);
        sides.push_back(image.width);
    }
    EXPECT_EQ(sides, (std::vector<int>{16, 32, 48, 64}));
}
