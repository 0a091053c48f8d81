// SPDX-License-Identifier: GPL-3.0-or-later
// The colour-code readout on the main window's spectrum strip.
#include "app/colour_code_scene.h"
#include "app/main_window.h"
#include "optics/colour_model.h"
#include "resources/pictures.h"
#include "support/controls_by_name.h"
#include "support/lab_pixels.h"
#include "support/window_fixture.h"

#include <QTest>
#include <QTextLayout>
#include <functional>

namespace {

const QString kWords = QStringLiteral("                  длина волны ");

class ColourCodeTest : public WindowTest {
protected:
    ColourCodeTest()
    {
        // The picture area gets its pixel size when the window is laid out.
        main.show();
    }

    PictureWidget& picture() { return named<PictureWidget>(main, "spectrumPicture"); }
    ShownPicture strip() { return ShownPicture(picture()); }
    Label& readout() { return named<Label>(main, "readoutLabel"); }
    // The caption as a pupil reads it: the no-break space that keeps "длина волны" on one
    // row reads as a space.
    QString readoutText() { return readout().text().replace(QChar(0x00A0), QLatin1Char(' ')); }

    // A press as the picture reports it, at a point of its user rectangle.
    void press(Qt::MouseButton button, double x, double y) { emit picture().pressed(button, QPointF(x, y)); }

    void leftClick(double x, double y) { press(Qt::LeftButton, x, y); }

    MainWindow& main = forms->get<MainWindow>();
};

// The picker reads the picture it is given: a strip of three pure colours side by side.
ColourCodeScene sceneOf(const std::function<QRgb(int x)>& columnColour)
{
    QImage picture(577, 382, QImage::Format_RGB32);
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            picture.setPixel(x, y, columnColour(x));
    return ColourCodeScene(PictureSource::fixed(picture));
}
QRgb threeColours(int x) { return x < 192 ? qRgb(255, 255, 0) : x < 384 ? qRgb(255, 0, 0) : qRgb(0, 0, 255); }
QString asRead(QString caption) { return caption.replace(QChar(0x00A0), QLatin1Char(' ')); }

TEST(ColourCodeReading, PureColoursGiveTheirCodes)
{
    ColourCodeScene scene = sceneOf(threeColours);
    const struct {
        double x;
        int code;
        const char* caption;
    } cases[] = {
        {420, 65535, "65535                  длина волны 420 нм"},
        {570.6, 255, "255                  длина волны 570 нм"},
        {700, 16711680, "16711680                  длина волны 700 нм"},
    };
    for (const auto& c : cases) {
        const ColourCodeReading reading = readColourCode(scene, c.x, 67);
        EXPECT_EQ(colourCode(reading.background), c.code) << c.x;
        EXPECT_EQ(asRead(reading.caption), QString::fromUtf8(c.caption));
    }
}

// The text meant over each colour band of the one colour table: black over the bright
// bands from light blue to orange, white over violet, blue and red.
TEST(ColourCodeReading, PickedTextIsMeantBlackOverTheBrightBands)
{
    // A mid grey on which both black and white read (contrast above 3 : 1), so the
    // picked text colour is kept everywhere.
    ColourCodeScene scene = sceneOf([](int) { return qRgb(128, 128, 128); });
    const std::pair<double, QRgb> cases[] = {
        {450, kWhite}, {480, kWhite}, {480.5, kBlack}, {530, kBlack}, {605, kBlack}, {625, kBlack},
        {625.1, kWhite}, {700, kWhite},
    };
    for (auto [x, fore] : cases)
        EXPECT_EQ(readColourCode(scene, x, 67).text, fore) << x;
}

TEST(ColourCodeReading, UnreadableTextFallsBackToBlackOrWhite)
{
    ColourCodeScene scene = sceneOf(threeColours);  // yellow up to about 506 nm, red to 633 nm, blue beyond
    const struct {
        double x;
        QRgb fore;
    } cases[] = {
        {450, kBlack},  // white on yellow (1.1 : 1) would not read
        {520, kBlack},  // black on red (5.3 : 1) reads and stays
        {630, kWhite},  // white on red (4 : 1) reads and stays
        {700, kWhite},  // white on blue stays
    };
    for (const auto& c : cases)
        EXPECT_EQ(readColourCode(scene, c.x, 67).text, c.fore) << c.x;
    // A click on the ruler reads white: white text would vanish on it.
    const ColourCodeReading ruler = readColourCode(scene, 450, 191);
    EXPECT_EQ(ruler.background, kWhite);
    EXPECT_EQ(ruler.text, kBlack);
}

// The same spot reads the same wavelength and colour at the first click after the window
// opens and at every later one.
TEST_F(ColourCodeTest, SameSpotReadsTheSameEveryTime)
{
    const QPoint nearRight(570, 50);
    QTest::mouseClick(&picture(), Qt::LeftButton, {}, nearRight);
    const QString first = readout().text();
    EXPECT_TRUE(first.endsWith(QStringLiteral(" 755 нм"))) << first.toStdString();
    const QRgb under = strip().colourAt(755.39, 50);  // the colour painted there
    EXPECT_NE(under, kWhite);
    EXPECT_EQ(readout().backgroundColor(), under);
    for (int again = 0; again < 2; ++again) {
        QTest::mouseClick(&picture(), Qt::LeftButton, {}, nearRight);
        EXPECT_EQ(readout().text(), first);
        EXPECT_EQ(readout().backgroundColor(), under);
    }
}

TEST_F(ColourCodeTest, ClickOnTheRulerReadsBlackShownAsWhite)
{
    leftClick(600, 191);
    EXPECT_EQ(readout().backgroundColor(), kWhite);
    EXPECT_EQ(readoutText(), QStringLiteral("16777215") + kWords + QStringLiteral("600 нм"));
    // The ruler spans 380 to 760 nm with long ticks and labels at every 50 nm.
    EXPECT_EQ(strip().colourAt(381, 191), kBlack);
    EXPECT_EQ(strip().colourAt(759, 191), kBlack);
    EXPECT_EQ(strip().colourAt(450, 197), kBlack);
    EXPECT_NE(strip().colourAt(451, 197), kBlack);
}

TEST_F(ColourCodeTest, EveryReadingOfTheStripIsLegible)
{
    leftClick(500, 33);
    for (double nm = 380; nm < 760; nm += 2) {
        leftClick(nm, 67);
        EXPECT_GE(optics::contrastRatio(readout().textColor(), readout().backgroundColor()), optics::kReadableContrast)
            << nm << " nm: text " << readout().textColor() << " on " << readout().backgroundColor();
    }
}

TEST_F(ColourCodeTest, RightClickErasesTheRulerOnly)
{
    const QImage untouched = strip().image();
    EXPECT_EQ(untouched, resources::mainSpectrum().design()) << "the bare strip";
    press(Qt::RightButton, 500, 33);
    EXPECT_EQ(strip().image(), untouched);
    EXPECT_EQ(readoutText(), QString());

    leftClick(500, 33);
    const QString reading = readoutText();
    EXPECT_NE(strip().image(), untouched);
    press(Qt::RightButton, 500, 33);
    EXPECT_EQ(strip().image(), untouched);
    EXPECT_EQ(readoutText(), reading);
}

}  // namespace

namespace {

// The rows the readout's caption falls into when wrapped to the label's width.
QStringList wrappedRows(const Label& label)
{
    QTextLayout layout(label.text(), label.font());
    QTextOption option;
    option.setWrapMode(QTextOption::WordWrap);
    layout.setTextOption(option);
    layout.beginLayout();
    QStringList rows;
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(label.contentsRect().width());
        rows << label.text().mid(line.textStart(), line.textLength());
    }
    layout.endLayout();
    return rows;
}

class ReadoutFitTest : public WindowTest {};

TEST_F(ReadoutFitTest, WordsOfTheReadoutStayTogetherAndFit)
{
    MainWindow& main = forms->get<MainWindow>();
    main.show();
    PictureWidget& strip = named<PictureWidget>(main, "spectrumPicture");
    const Label& readout = named<Label>(main, "readoutLabel");
    for (const double nm : {400.0, 555.0, 700.0, 759.0}) {
        emit strip.pressed(Qt::LeftButton, QPointF(nm, 67));
        const QStringList rows = wrappedRows(readout);
        ASSERT_EQ(rows.size(), 2) << rows.join(QLatin1Char('|')).toStdString();
        // The code on the first row, the wavelength with its words on the second.
        EXPECT_TRUE(rows[1].trimmed().startsWith(QStringLiteral("длина")) && rows[1].contains(QStringLiteral("волны")))
            << rows.join(QLatin1Char('|')).toStdString();
        EXPECT_LE(QFontMetrics(readout.font()).lineSpacing() * rows.size(), readout.contentsRect().height());
        // The caption reads as written: the words joined by a space that does not break.
        QString shown = readout.text();
        shown.replace(QChar(0x00A0), QLatin1Char(' '));
        EXPECT_TRUE(shown.contains(QStringLiteral("                  длина волны "))) << shown.toStdString();
    }
}

}  // namespace
