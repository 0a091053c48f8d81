// SPDX-License-Identifier: GPL-3.0-or-later
// A window shows its design at one factor, the largest that fits: controls, fonts and
// pictures scale together and are painted at the shown size (not enlarged), and a pick
// reads the same value at every factor.
#include "app/main_window.h"
#include "platform/model/zoom.h"
#include "support/controls_by_name.h"
#include "support/lab_pixels.h"
#include "support/window_fixture.h"

#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTest>
#include <numbers>

namespace {

// Events run until the condition holds or a second has passed.
bool waitFor(const std::function<bool()>& condition)
{
    QElapsedTimer clock;
    clock.start();
    while (!condition() && clock.elapsed() < 1000)
        QTest::qWait(10);
    return condition();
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

class ZoomedWindow : public WindowTest {
protected:
    MainWindow& main() { return forms->get<MainWindow>(); }
    // Shows the main window at a factor of its design and waits for its pictures to settle.
    PictureWidget& showAt(double factor)
    {
        main().showInFront();
        main().resize(Zoom{factor, {}}.size(main().designSize()));
        auto& strip = named<PictureWidget>(main(), "spectrumPicture");
        EXPECT_TRUE(waitFor([&] { return std::abs(strip.width() - strip.designSize().width() * factor) < 1; })) << factor;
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
        EXPECT_EQ(named<PictureWidget>(main(), "spectrumPicture").designSize(), QSize(577, 382)) << "design pixels";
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
        PictureWidget& strip = showAt(factor);
        const double f = double(strip.width()) / strip.designSize().width();
        QTest::mouseClick(&strip, Qt::RightButton, {}, QPoint(5, 5));  // the first pick's rectangle
        for (const auto& pick : picks) {
            QSignalSpy pressed(&strip, &PictureWidget::pressed);
            const QPoint at(static_cast<int>(std::lround(pick.designX * f)), static_cast<int>(std::lround(100 * f)));
            QTest::mouseClick(&strip, Qt::LeftButton, {}, at);
            ASSERT_EQ(pressed.size(), 1);
            const QPointF user = pressed[0][1].toPointF();
            EXPECT_NEAR(user.x(), pick.nm, 1.0) << factor;
            // The colour code read is the colour the strip's design shows under the pointer.
            EXPECT_EQ(named<Label>(main(), "readoutLabel").backgroundColor(), ShownPicture(strip).colourAt(user.x(), user.y()))
                << factor << " " << pick.designX;
        }
    }
}

TEST_F(ZoomedWindow, KeyboardMarkerMovesInDesignPixels)
{
    for (double factor : {1.0, 2.0}) {
        PictureWidget& strip = showAt(factor);
        strip.setFocus();
        QTest::keyClick(&strip, Qt::Key_Home);
        QSignalSpy pressed(&strip, &PictureWidget::pressed);
        for (int k = 0; k < 5; ++k)
            QTest::keyClick(&strip, Qt::Key_Right);
        const UserRect r = strip.userRect();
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
