// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's picture area: the scroll bar shows exactly one of the spectrum strip
// and the thirteen slides; the film button's help text and dialog.
#include "app/main_window.h"
#include "support/controls_by_name.h"
#include "support/window_fixture.h"

#include <QSet>

namespace {

class SlidesTest : public WindowTest {
protected:
    MainWindow& main = forms->get<MainWindow>();
    ScrollBar& slideBar = named<ScrollBar>(main, "slideBar");

    ImageView& slide(int k) const { return named<ImageView>(main, QStringLiteral("slide%1").arg(k).toLatin1().constData()); }

    // The controls of the picture area that are switched on, by name.
    QStringList shown() const
    {
        QStringList names;
        if (!named<PictureWidget>(main, "spectrumPicture").isHidden())
            names << QStringLiteral("strip");
        for (int k = 1; k <= 13; ++k)
            if (!slide(k).isHidden())
                names << QStringLiteral("slide%1").arg(k);
        return names;
    }
};

TEST_F(SlidesTest, EveryPositionShowsExactlyOnePicture)
{
    EXPECT_EQ(shown(), QStringList{QStringLiteral("strip")});
    // Up through every slide, back down, and jumps that skip positions.
    const int positions[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 12, 0, 13, 1, 0, 7, 3, 0};
    for (int v : positions) {
        slideBar.setValue(v);
        const QString expected = v == 0 ? QStringLiteral("strip") : QStringLiteral("slide%1").arg(v);
        EXPECT_EQ(shown(), QStringList{expected}) << "position " << v;
        EXPECT_FALSE(named<ImageView>(main, "badge").isHidden()) << "the badge is never touched";
        for (int k = 1; k <= 13; ++k)
            EXPECT_EQ(slide(k).hasPicture(), k == v) << "only the slide on show keeps a picture";
    }
}

// Every slide replaces the spectrum strip exactly: the same place and size, so that
// nothing of the colour-code readout below the strip peeks out under a slide.
TEST_F(SlidesTest, EachSlideFillsTheStripsPictureArea)
{
    const QRect area = named<PictureWidget>(main, "spectrumPicture").geometry();
    const QRect readout = named<Label>(main, "readoutLabel").geometry();
    for (int k = 1; k <= 13; ++k) {
        slideBar.setValue(k);
        EXPECT_EQ(slide(k).geometry(), area) << "slide " << k;
        EXPECT_FALSE(slide(k).geometry().intersects(readout)) << "slide " << k;
        const QImage image = slide(k).raster();
        ASSERT_FALSE(image.isNull()) << "slide " << k;
        EXPECT_EQ(image.size(), slide(k).size()) << "slide " << k;
        // A teaching picture, not an empty page: text, spectra and drawings give many colours.
        QSet<QRgb> colours;
        for (int y = 0; y < image.height(); y += 3)
            for (int x = 0; x < image.width(); x += 3)
                colours.insert(image.pixel(x, y));
        EXPECT_GT(colours.size(), 100) << "slide " << k;
    }
}

TEST_F(SlidesTest, FilmButtonShowsItsHelpAndTheDialog)
{
    for (int press = 1; press <= 2; ++press) {
        buttonCaptioned(main, QStringLiteral("Фильм и слайды")).click();
        runQueuedCalls();
        const QString caption = named<Label>(main, "titleLabel").text();
        EXPECT_TRUE(caption.startsWith(QStringLiteral("Выберите в диалоговом окне фильм или слайд")));
        // The pieces are joined as they are: the third ends with a full stop that the
        // fourth follows directly; the second starts with its own space.
        EXPECT_TRUE(caption.contains(QStringLiteral("такие файлы.  Затем исследуйте")));
        EXPECT_TRUE(caption.contains(QStringLiteral("увидите код цвета.С помощью скроллбара")));
        EXPECT_TRUE(caption.endsWith(QStringLiteral("можно посмотреть разные слайды.")));
        EXPECT_EQ(named<Label>(main, "titleLabel").font().pixelSize(), 16);  // 12 pt
        EXPECT_EQ(services.fileDialogs, press);
    }
}

}  // namespace

namespace {

class SlideBarUncoveredTest : public WindowTest {
protected:
    MainWindow& main = forms->get<MainWindow>();
};

// The slide bar and its caption stay on top of every slide: the pupil must be able to
// read "Смена слайда" and reach the bar whatever slide is on show. (Their design rows
// overlap by one pixel column, where one of the two is on top.)
TEST_F(SlideBarUncoveredTest, NoSlideCoversTheBarOrItsCaption)
{
    main.showInFront();
    ScrollBar& bar = named<ScrollBar>(main, "slideBar");
    const Label& caption = named<Label>(main, "slideCaptionLabel");
    for (int k = 0; k <= 13; ++k) {
        bar.setValue(k);
        for (const QWidget* control : {static_cast<const QWidget*>(&caption), static_cast<const QWidget*>(&bar)}) {
            const QRect r = control->geometry();
            for (const QPoint p : {r.topLeft(), r.topRight(), r.center(), r.bottomLeft()}) {
                const QWidget* top = main.childAt(p);
                const bool barOrCaption = top == &bar || top == &caption || bar.isAncestorOf(top);
                EXPECT_TRUE(top == control || control->isAncestorOf(top) || barOrCaption)
                    << "slide " << k << ", " << control->objectName().toStdString() << " at " << p.x() << ","
                    << p.y();
            }
        }
    }
}

}  // namespace
