// SPDX-License-Identifier: GPL-3.0-or-later
// A window shows its design at one factor, the largest that fits: controls, fonts and
// pictures scale together, surfaces are drawn again at the new scale (not enlarged), and
// a pick reads the same value at every factor.
#include "app/main_window.h"
#include "platform/model/surface.h"
#include "platform/model/zoom.h"
#include "support/controls_by_name.h"
#include "support/window_fixture.h"

#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTest>
#include <numbers>

namespace {

constexpr QRgb kInk = qRgb(255, 0, 0);
constexpr QRgb kPaper = qRgb(255, 255, 255);

// Events run until the condition holds or a second has passed.
bool waitFor(const std::function<bool()>& condition)
{
    QElapsedTimer clock;
    clock.start();
    while (!condition() && clock.elapsed() < 1000)
        QTest::qWait(10);
    return condition();
}

// A figure of every kind the animations draw and erase.
void drawFigures(Surface& s, QRgb c)
{
    s.setUserRect(0, 0, 100, 50);
    s.setPenWidth(1);
    s.drawLine(3, 4, 91, 37, c);
    s.drawArc(50, 25, 17.3, c);
    s.setPenWidth(3);
    s.drawArc(40, 20, 11, c, 0.3, 2.9);
    s.drawPoint(70, 10, c);
    s.setPenWidth(1);
    s.drawPoint(72, 40, c);
    s.drawLine(10, 40, 30, 45, c, Surface::Box::Filled);
    s.setPenColor(c);
    s.moveTo(60, 30);
    s.drawText(QStringLiteral("λ=550"));
}

}  // namespace

TEST(Zoom, LargestFactorThatFitsCentredWithTheSpareStripAround)
{
    const QSize design(989, 567);
    const struct {
        QSize area;
        double factor;
        QPoint origin;
    } cases[] = {
        {{989, 567}, 1.0, {0, 0}},
        {{1978, 1134}, 2.0, {0, 0}},
        {{1366, 768}, 768.0 / 567, {(1366 - 1340) / 2, 0}},  // a projector: height decides
        {{1920, 600}, 600.0 / 567, {(1920 - 1046) / 2, 0}},
        {{800, 600}, 800.0 / 989, {0, (600 - 458) / 2}},  // a small screen: width decides
    };
    for (const auto& c : cases) {
        const Zoom zoom = Zoom::fitting(design, c.area);
        EXPECT_DOUBLE_EQ(zoom.factor, c.factor) << c.area.width();
        EXPECT_EQ(zoom.origin, c.origin) << c.area.width();
        const QSize shown = zoom.size(design);
        EXPECT_LE(shown.width(), c.area.width());
        EXPECT_LE(shown.height(), c.area.height());
        EXPECT_TRUE(shown.width() >= c.area.width() - 1 || shown.height() >= c.area.height() - 1) << "fills one way";
    }
    // Design rectangles scale by the factor; a window's own controls also move by the origin.
    const Zoom twice{2.0, {10, 0}};
    EXPECT_EQ(twice.rect(QRectF(10, 20, 100, 30), false), QRect(20, 40, 200, 60));
    EXPECT_EQ(twice.rect(QRectF(10, 20, 100, 30), true), QRect(30, 40, 200, 60));
    // A rectangle written to a fraction of a pixel is shown at the nearest whole pixels.
    EXPECT_EQ(Zoom{}.rect(QRectF(8.47, 0, 121, 41), true), QRect(8, 0, 121, 41));
    EXPECT_EQ((Zoom{1.5, {}}.rect(QRectF(8.47, 0, 121, 41), false)), QRect(13, 0, 182, 62));
}

TEST(SurfaceAtScale, EraseLeavesNoTraceAtEveryScale)
{
    for (double scale : {0.8, 1.0, 1.5, 2.0, 3.0}) {
        Surface s(QSize(100, 50), kPaper);
        s.setRasterScale(scale);
        const QImage before = s.image().copy();
        drawFigures(s, kInk);
        EXPECT_NE(s.image(), before) << scale;
        drawFigures(s, kPaper);
        EXPECT_EQ(s.image(), before) << scale;
    }
}

TEST(SurfaceAtScale, ANewScaleDrawsThePictureAgainAsIfDrawnThere)
{
    // Drawn at 1 and rescaled to 2: the same raster as drawn at 2 from the start, not an
    // enlargement. A one-pixel ray at 2 has detail of one device pixel (an enlarged one
    // would be made of 2 × 2 blocks).
    Surface direct(QSize(100, 50), kPaper);
    direct.setRasterScale(2.0);
    drawFigures(direct, kInk);
    Surface rescaled(QSize(100, 50), kPaper);
    drawFigures(rescaled, kInk);
    const QImage atOne = rescaled.image().copy();
    rescaled.setRasterScale(2.0);
    EXPECT_EQ(rescaled.pixelSize(), QSize(200, 100));
    EXPECT_EQ(rescaled.image(), direct.image());
    EXPECT_NE(rescaled.image(), atOne.scaled(200, 100));
    bool blocky = true;
    for (int y = 0; y + 1 < 100 && blocky; y += 2)
        for (int x = 0; x + 1 < 200 && blocky; x += 2) {
            const QRgb c = direct.pixel(x, y);
            blocky = direct.pixel(x + 1, y) == c && direct.pixel(x, y + 1) == c && direct.pixel(x + 1, y + 1) == c;
        }
    EXPECT_FALSE(blocky);
    // State after the replay is the live one: the next step continues from it.
    EXPECT_EQ(rescaled.penColor(), kInk);
    EXPECT_EQ(rescaled.userRect(), (Surface::Rect{0, 0, 100, 50}));
    // A stored picture is scaled without new colours: a pick reads a colour it drew.
    QImage bands(10, 1, QImage::Format_RGB32);
    for (int x = 0; x < 10; ++x)
        bands.setPixel(x, 0, qRgb(x * 25, 255 - x * 25, 7));
    Surface strip(QSize(10, 1));
    strip.setPicture(PictureSource::fixed(bands));
    strip.setRasterScale(1.5);
    for (int x = 0; x < strip.pixelSize().width(); ++x)
        EXPECT_EQ(qBlue(strip.pixel(x, 0)), 7) << x;
}

class ZoomedWindow : public WindowTest {
protected:
    MainWindow& main() { return forms->get<MainWindow>(); }
    // Shows the main window at a factor of its design and waits for its pictures to settle.
    PictureBox& showAt(double factor)
    {
        main().showInFront();
        main().resize(Zoom{factor, {}}.size(main().designSize()));
        auto& strip = named<PictureBox>(main(), "spectrumPicture");
        EXPECT_TRUE(waitFor([&] { return strip.surface().rasterScale() == main().zoom().factor; })) << factor;
        return strip;
    }
};

TEST_F(ZoomedWindow, ControlsAndFontsScaleByOneFactor)
{
    const QRect exitAtOne = named<QWidget>(main(), "exitButton").geometry();
    const int titlePixels = named<Label>(main(), "titleLabel").font().pixelSize();
    for (double factor : {0.8, 1.5, 2.0}) {
        showAt(factor);
        const double f = main().zoom().factor;
        EXPECT_NEAR(f, factor, 0.01);
        const QRect exit = named<QWidget>(main(), "exitButton").geometry();
        EXPECT_NEAR(exit.x(), exitAtOne.x() * f, 1) << factor;
        EXPECT_NEAR(exit.width(), exitAtOne.width() * f, 1) << factor;
        EXPECT_NEAR(exit.bottom(), exitAtOne.bottom() * f, 2) << factor;
        EXPECT_NEAR(named<Label>(main(), "titleLabel").font().pixelSize(), titlePixels * f, 1) << factor;
        EXPECT_EQ(named<PictureBox>(main(), "spectrumPicture").surface().size(), QSize(577, 382)) << "design pixels";
    }
    // Wider than the design's proportions: the height decides and the content is centred.
    main().resize(main().designSize().width() * 3, main().designSize().height());
    waitFor([&] { return main().zoom().origin.x() > 0; });
    EXPECT_DOUBLE_EQ(main().zoom().factor, 1.0);
    EXPECT_EQ(named<QWidget>(main(), "exitButton").geometry(), exitAtOne.translated(main().designSize().width(), 0));
}

TEST_F(ZoomedWindow, APickReadsTheSameAtEveryFactor)
{
    // The spectrum strip measures 380..760 nm across its width (after the first pick).
    const struct {
        double designX;
        double nm;
    } picks[] = {{10, 380 + 10.0 / 577 * 380}, {300, 380 + 300.0 / 577 * 380}, {570, 380 + 570.0 / 577 * 380}};
    for (double factor : {0.8, 1.0, 1.5, 2.0}) {
        PictureBox& strip = showAt(factor);
        const double f = double(strip.width()) / strip.designSize().width();
        QTest::mouseClick(&strip, Qt::RightButton, {}, QPoint(5, 5));  // the first pick's rectangle
        for (const auto& pick : picks) {
            QSignalSpy pressed(&strip, &PictureBox::pressed);
            const QPoint at(static_cast<int>(std::lround(pick.designX * f)), static_cast<int>(std::lround(100 * f)));
            QTest::mouseClick(&strip, Qt::LeftButton, {}, at);
            ASSERT_EQ(pressed.size(), 1);
            const QPointF user = pressed[0][1].toPointF();
            EXPECT_NEAR(user.x(), pick.nm, 1.0) << factor;
            // The colour code read is the colour shown under the pointer.
            const Surface& s = strip.surface();
            const QPoint shown(at.x() * s.pixelSize().width() / strip.width(), at.y() * s.pixelSize().height() / strip.height());
            EXPECT_EQ(s.colourAt(user.x(), user.y()), s.pixel(shown.x(), shown.y())) << factor << " " << pick.designX;
        }
    }
}

TEST_F(ZoomedWindow, KeyboardMarkerMovesInDesignPixels)
{
    for (double factor : {1.0, 2.0}) {
        PictureBox& strip = showAt(factor);
        strip.setFocus();
        QTest::keyClick(&strip, Qt::Key_Home);
        QSignalSpy pressed(&strip, &PictureBox::pressed);
        for (int k = 0; k < 5; ++k)
            QTest::keyClick(&strip, Qt::Key_Right);
        const Surface::Rect r = strip.surface().userRect();
        QTest::keyClick(&strip, Qt::Key_Space);
        ASSERT_EQ(pressed.size(), 1);
        EXPECT_NEAR(pressed[0][1].toPointF().x(), r.x1 + 5.0 / 577 * (r.x2 - r.x1), 1e-9) << factor;
    }
}

TEST_F(ZoomedWindow, F11TogglesFullScreenAndEscLeavesItFirst)
{
    main().showInFront();
    QTest::keyClick(&main(), Qt::Key_F11);
    EXPECT_TRUE(main().isFullScreen());
    QTest::keyClick(&main(), Qt::Key_Escape);
    EXPECT_FALSE(main().isFullScreen());
    EXPECT_TRUE(main().isVisible());
}
