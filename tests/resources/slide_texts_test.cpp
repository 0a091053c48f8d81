// SPDX-License-Identifier: GPL-3.0-or-later
// Slides are projected in a classroom: every slide and test slide, drawn at the size of
// its picture area, writes no text smaller than 12 pixels, cuts none off and puts none
// off the picture.
#include "resources/slides.h"
#include "resources/slides_kit.h"
#include "resources/test_slides.h"
#include "support/text_probe.h"

#include <gtest/gtest.h>

namespace {

constexpr double kSmallestPixels = 12;

void expectReadable(const TextProbe& probe, const QString& what)
{
    SCOPED_TRACE(what.toStdString());
    ASSERT_GT(probe.texts().size(), 3u) << "a slide teaches with words";
    const QRectF picture = QRectF(QPointF(0, 0), QSizeF(probe.size())).adjusted(-1, -1, 1, 1);
    for (const TextProbe::Text& t : probe.texts()) {
        if (t.text.trimmed().isEmpty())
            continue;
        EXPECT_GE(t.pixels, kSmallestPixels) << t.text.toStdString();
        EXPECT_TRUE(picture.contains(t.box)) << t.text.toStdString();
    }
}

TEST(SlideTexts, EverySlideIsReadableAtItsPictureAreasSize)
{
    for (int k = 1; k <= resources::kSlideCount; ++k) {
        TextProbe probe(resources::slides::kSlideSize);
        resources::slides::Page page(probe);
        resources::drawSlide(k, page);
        page.finish();
        expectReadable(probe, QStringLiteral("slide %1").arg(k));
        EXPECT_EQ(page.overflowingTexts(), QStringList()) << "slide " << k;
    }
}

TEST(SlideTexts, EveryTestSlideIsReadableAtItsPictureAreasSize)
{
    for (int k = 1; k <= resources::kTestSlides; ++k) {
        TextProbe probe(resources::kTestSlideSize);
        QPainter painter(&probe);
        resources::paintTestSlide(painter, k);
        painter.end();
        expectReadable(probe, QStringLiteral("test slide %1").arg(k));
    }
}

// The probe itself: the font's pixel size, scaled with the painter.
TEST(SlideTexts, ProbeMeasuresTextInDevicePixels)
{
    TextProbe probe(QSize(200, 100));
    QPainter painter(&probe);
    QFont font;
    font.setPixelSize(12);
    painter.setFont(font);
    painter.drawText(QPointF(10, 30), QStringLiteral("двенадцать"));
    painter.scale(0.5, 0.5);
    painter.drawText(QPointF(10, 60), QStringLiteral("шесть"));
    painter.end();
    ASSERT_EQ(probe.texts().size(), 2u);
    EXPECT_DOUBLE_EQ(probe.texts()[0].pixels, 12);
    EXPECT_DOUBLE_EQ(probe.texts()[1].pixels, 6);
    EXPECT_DOUBLE_EQ(probe.smallestPixels(), 6);
}

}  // namespace
