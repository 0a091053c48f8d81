// SPDX-License-Identifier: GPL-3.0-or-later
// Stored pictures are drawn at the size they are shown, not enlarged: at two device pixels
// to a design pixel a strip, a ruler digit or a slide's text has detail of one device
// pixel; image boxes, button faces and picture boxes follow the window's zoom.
#include "app/main_window.h"
#include "platform/model/picture_source.h"
#include "resources/gas_spectra_picture.h"
#include "resources/grating_spectrum.h"
#include "resources/pictures.h"
#include "resources/rainbow_strip.h"
#include "resources/slides.h"
#include "resources/test_slides.h"
#include "resources/workbench_pictures.h"
#include "support/controls_by_name.h"
#include "support/window_fixture.h"
#include "workbench/workbench.h"

#include <QSet>
#include <QTest>

namespace {

// True when every aligned 2 × 2 block is one colour: the picture is an enlargement of one
// of half its size.
bool madeOfBlocks(const QImage& image)
{
    for (int y = 0; y + 1 < image.height(); y += 2)
        for (int x = 0; x + 1 < image.width(); x += 2) {
            const QRgb c = image.pixel(x, y);
            if (image.pixel(x + 1, y) != c || image.pixel(x, y + 1) != c || image.pixel(x + 1, y + 1) != c)
                return false;
        }
    return true;
}

qsizetype colourCount(const QImage& image)
{
    QSet<QRgb> colours;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            colours.insert(image.pixel(x, y));
    return colours.size();
}

}  // namespace

TEST(CrispPictures, EveryPictureDrawnFromDataIsDrawnAtTheShownSize)
{
    const struct {
        const char* name;
        PictureSource source;
    } pictures[] = {
        {"main strip", resources::mainSpectrum()},
        {"upper strip", resources::upperStrip()},
        {"lower strip", resources::lowerStrip()},
        {"scroll strip", resources::scrollBarStrip()},
        {"rainbow strip", resources::rainbowStrip()},
        {"grating spectrum", resources::gratingSpectrum()},
        {"gas spectra", resources::gasSpectraPicture()},
        {"button face", resources::spectrumButtonFace()},
        {"badge", resources::badge()},
        {"about picture", resources::aboutPicture()},
        {"emblem", resources::aboutEmblem()},
        {"slide", resources::slidePicture(7)},
        {"test slide", resources::testSlide(2)},
        {"arrows", resources::slideArrows()},
    };
    for (const auto& [name, source] : pictures) {
        const QImage design = source.design();
        ASSERT_EQ(design.size(), source.designSize()) << name;
        // At 2: twice the pixels each way, with detail of one device pixel.
        const QImage twice = source.atScale(2.0);
        EXPECT_EQ(twice.size(), source.designSize() * 2) << name;
        EXPECT_FALSE(madeOfBlocks(twice)) << name;
        // At 1.5: more colours than the design picture has (an enlargement shows none new).
        const QImage larger = source.atScale(1.5);
        EXPECT_EQ(larger.size(), PictureSource::scaled(source.designSize(), 1.5)) << name;
        EXPECT_GT(colourCount(larger), colourCount(design)) << name;
    }
}

TEST(CrispPictures, ASharpEdgeStaysSharpAtTwo)
{
    // Lab 6's ruler line (design row 105, grey) between the colours and the black: at 2 it
    // is device rows 210 and 211 exactly, with no blend on either side.
    const QImage twice = resources::gratingSpectrum().atScale(2.0);
    const QRgb grey = qRgb(170, 170, 170);
    const int column = 2 * 30 + 1;  // between two ticks
    EXPECT_NE(twice.pixel(column, 209), grey);
    EXPECT_NE(twice.pixel(column, 209), qRgb(0, 0, 0));
    EXPECT_EQ(twice.pixel(column, 210), grey);
    EXPECT_EQ(twice.pixel(column, 211), grey);
    EXPECT_EQ(twice.pixel(column, 212), qRgb(0, 0, 0));
}

TEST(CrispPictures, AStripHasAColourForEveryDeviceColumn)
{
    const QImage drawn = resources::gratingSpectrum().atScale(2.0);
    EXPECT_EQ(drawn.size(), QSize(2 * 757, 2 * 232));
    EXPECT_NE(drawn.pixel(200, 100), drawn.pixel(201, 100)) << "a colour of its own for every device column";
}

class CrispWindow : public WindowTest {
protected:
    template <class Window>
    Window& showAt(double factor)
    {
        Window& w = forms->get<Window>();
        w.showInFront();
        w.resize(Zoom{factor, {}}.size(w.designSize()));
        auto& badge = named<ImageView>(w, "badge");
        EXPECT_TRUE(QTest::qWaitFor([&] { return badge.raster().width() == std::lround(100 * w.zoom().factor); }, 1000))
            << factor;
        return w;
    }
};

TEST_F(CrispWindow, ImageBoxesAndButtonFacesFollowTheZoom)
{
    for (double factor : {1.5, 2.0}) {
        MainWindow& main = showAt<MainWindow>(factor);
        const double f = main.zoom().factor;
        const ImageView& badge = named<ImageView>(main, "badge");
        EXPECT_EQ(badge.raster(), resources::badge().atScale(f)) << factor;
        PictureWidget& strip = named<PictureWidget>(main, "spectrumPicture");
        // The strip is painted with as many pixels as it is shown at (without the keyboard marker).
        strip.clearFocus();
        EXPECT_EQ(strip.grab().toImage().convertToFormat(QImage::Format_RGB32), resources::mainSpectrum().at(strip.size()))
            << factor;

        Workbench& bench = showAt<Workbench>(factor);
        const auto& face = *named<Button>(bench, "spectrumPassButton").findChild<ImageView*>();
        const double g = bench.zoom().factor;
        EXPECT_EQ(face.raster().size(), PictureSource::scaled(QSize(96, 7), g)) << factor;
        EXPECT_FALSE(madeOfBlocks(face.raster())) << factor;
        EXPECT_GE(face.height(), face.raster().height()) << "the face is shown whole";
        main.hide();
        bench.hide();
    }
}
