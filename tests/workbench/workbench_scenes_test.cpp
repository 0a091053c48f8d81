// SPDX-License-Identifier: GPL-3.0-or-later
// The scenes of the workbench, stepped frame by frame and read pixel by pixel.

#include "app/text_windows.h"
#include "optics/colour_model.h"
#include "resources/pictures.h"
#include "workbench/model/grating.h"
#include "workbench/model/lab_instruction.h"
#include "workbench/grating_calculator.h"
#include "workbench_fixture.h"

#include <QCoreApplication>
#include <QTest>

namespace {
// The palette colours of the colour bands that hold 600, 700 and 500 nm.
const QRgb kOrange = optics::bandColour(optics::ColourBand::Orange);
const QRgb kRed = optics::bandColour(optics::ColourBand::Red);
const QRgb kLightBlue = optics::bandColour(optics::ColourBand::LightBlue);

bool reddish(QRgb c) { return qRed(c) > 100 && qGreen(c) < 60 && qBlue(c) < 60; }
bool violet(QRgb c) { return qBlue(c) > 100 && qGreen(c) < 60; }
}  // namespace

// ---------------------------------------------------------------- interference

TEST_F(WorkbenchTest, InterferenceWavesTakeTheBandColour)
{
    open();
    struct Case {
        int nm;
        QRgb colour;
    };
    for (const Case c : {Case{625, kOrange}, Case{626, kRed}, Case{700, kRed}, Case{500, kLightBlue}}) {
        setWavelength(c.nm);
        press("interferenceButton");
        const double step = workbench::interferenceGeometry(c.nm, 3.1415).waveStep;
        EXPECT_EQ(at(200 + 10 * step, -20), c.colour) << c.nm;  // a front of the upper slit
        EXPECT_EQ(at(200 + 10 * step, 20), c.colour) << c.nm;   // and of the lower one
        EXPECT_EQ(at(100, 40), c.colour) << c.nm;               // the incident wave
    }
    EXPECT_FALSE(button("spectrumPassButton").isEnabled());
    EXPECT_FALSE(spectrumCheck().isChecked());
    EXPECT_EQ(label("taskLabel").caption(), QStringLiteral("Схема хода волн  при интерференции света"));
    // First-order maxima at ±λ/5 and the central one on the screen at 700 + λ/10.
    EXPECT_EQ(at(800, -100), kLightBlue);
    EXPECT_EQ(at(800, 100), kLightBlue);
    EXPECT_EQ(at(800, 0), kLightBlue);
    EXPECT_EQ(at(750, 60), kBlack);  // the screen
}

TEST_F(WorkbenchTest, InterferenceSlitsNarrowWithTheWavelength)
{
    open();
    // The slit lies between λ/40 and 20 on each side of the axis.
    setWavelength(381);
    press("interferenceButton");
    EXPECT_EQ(at(200, 5), kBlack);
    EXPECT_EQ(at(200, 15), kBack);
    EXPECT_EQ(at(200, -15), kBack);
    EXPECT_EQ(at(200, 70), kBlack);  // the wall below the slit
    setWavelength(759);
    frames();
    EXPECT_EQ(at(200, 15), kBlack);
    EXPECT_EQ(at(200, -15), kBlack);
}

TEST_F(WorkbenchTest, InterferenceEraseLeavesNoTraceOfTheLastWavelength)
{
    open();
    setWavelength(500);
    press("interferenceButton");
    frames(2);
    ASSERT_GT(count(kLightBlue), 1000);
    setWavelength(600);
    frames();
    EXPECT_EQ(count(kLightBlue), 0);
    EXPECT_GT(count(kOrange), 1000);
}

TEST_F(WorkbenchTest, InterferenceKeepsEveryFrameWhilePaused)
{
    open();
    setWavelength(500);
    press("interferenceButton");
    press("pauseButton");
    setWavelength(600);
    frames(2);
    EXPECT_GT(count(kLightBlue), 1000);
    EXPECT_EQ(at(820, -120), kOrange);  // the first-order mark of 600 nm
    EXPECT_EQ(at(800, -100), kLightBlue);
}

// ---------------------------------------------------------------- diffraction

TEST_F(WorkbenchTest, DiffractionMarksLieAtTheGratingAngle)
{
    open();
    press("diffractionButton");
    EXPECT_EQ(label("taskLabel").caption(), QStringLiteral("Схема хода лучей  при дифракции света"));
    EXPECT_FALSE(button("spectrumPassButton").isEnabled());
    for (int nm : {381, 500, 759}) {
        setWavelength(nm);
        frames();
        const QRgb expected = stripAt("upperStrip", 510, nm + 2);
        ASSERT_NE(expected, kNoColour);
        const double mark = workbench::diffractionMarkY(nm);
        EXPECT_EQ(at(750, -mark), expected) << nm;
        EXPECT_EQ(at(750, mark), expected) << nm;
        EXPECT_EQ(at(750, 0), kWhite);
        // A ray halfway between the grating and the lens.
        EXPECT_TRUE(near(350, -(40 + nm / 8.3), expected)) << nm;
    }
    // The strip is read with red at 761 and violet at 380.
    EXPECT_TRUE(reddish(at(750, -workbench::diffractionMarkY(759))));
}

TEST_F(WorkbenchTest, DiffractionBuildsTheSpectrumOnlyWithTheBoxTicked)
{
    open();
    press("diffractionButton");
    const double mark500 = workbench::diffractionMarkY(500);
    const double ray500 = -(20 + 500 / 8.3);  // ray 1 halfway to the lens

    setWavelength(500);
    frames();
    const QRgb colour500 = at(750, -mark500);
    ASSERT_NE(colour500, kBack);
    setWavelength(600);
    frames(2);
    EXPECT_EQ(at(750, -mark500), kBack);
    EXPECT_EQ(count(colour500), 0);

    spectrumCheck().setChecked(true);
    setWavelength(500);
    frames();
    setWavelength(600);
    frames(2);
    EXPECT_EQ(at(750, -mark500), colour500);
    EXPECT_EQ(at(750, mark500), colour500);
    EXPECT_FALSE(near(350, ray500, colour500));  // the rays of 500 nm are gone
    EXPECT_EQ(at(750, -workbench::diffractionMarkY(600)), stripAt("upperStrip", 510, 602));

    // With "Стоп" the rays of every wavelength visited stay too.
    press("pauseButton");
    setWavelength(500);
    frames();
    setWavelength(600);
    frames(2);
    EXPECT_TRUE(near(350, ray500, colour500));
}

// ---------------------------------------------------------------- research and picks

TEST_F(WorkbenchTest, StripPicksDrawRaysAndReadOut)
{
    Workbench& f = open();
    press("researchButton");  // reads d = 0.01

    pressStrip("lowerStrip", 600);
    // The pick turned the strip round (381 at the top); the colour is read there.
    const QRgb lowerPicked = stripAt("lowerStrip", 510, 600);
    ASSERT_TRUE(lowerPicked != kBlack && lowerPicked != kNoColour);
    // The rays end where the leg Y of 30 mm lies on the ruler, 5 units a millimetre.
    EXPECT_EQ(at(750, -150), lowerPicked);
    EXPECT_EQ(at(750, 150), lowerPicked);
    // From the slit points 2000·d = 20 from the axis.
    EXPECT_TRUE(near(450, -(20 + 150) / 2, lowerPicked));
    EXPECT_TRUE(near(450, (20 + 150) / 2, lowerPicked));
    EXPECT_EQ(readoutText(), QStringLiteral("600 нм оранжевый"));
    // Orange reads at about 2 : 1 on the white label: the text is black.
    EXPECT_LT(optics::contrastRatio(lowerPicked, kWhite), 3.0);
    EXPECT_EQ(readout().textColor(), kBlack);
    EXPECT_EQ(text("legYText").text(), QStringLiteral("30"));

    pressStrip("upperStrip", 523.6);
    const QRgb upperPicked = stripAt("upperStrip", 510, 523.6);
    EXPECT_EQ(readoutText(), QStringLiteral("523 нм зелёный"));
    EXPECT_EQ(text("legYText").text(), QStringLiteral("26,15"));
    EXPECT_EQ(at(750, -5 * 26.15), upperPicked);
    EXPECT_EQ(at(750, 5 * 26.15), upperPicked);

    // With the second order the leg doubles, also when k is typed "2 ": the leg is the
    // one the calculator reads back with the k it reads.
    text("orderText").setText(QStringLiteral("2"));
    frames();
    EXPECT_EQ(text("legYText").text(), QStringLiteral("52,3"));
    text("orderText").setText(QStringLiteral("2 "));
    frames();
    EXPECT_EQ(text("legYText").text(), QStringLiteral("52,3"));
    text("orderText").setText(QStringLiteral("1"));
    frames();

    // When the scene ends the wavelength box keeps the wavelength: the leg has its own field.
    press("clearButton");
    frames();
    EXPECT_EQ(f.sceneLoops().depth(), 0);
    EXPECT_EQ(readoutText(), QStringLiteral("523 нм зелёный"));
    EXPECT_EQ(text("legYText").text(), QStringLiteral("26,15"));
}

// A spot on a strip reads the same wavelength at the first click after the window opens,
// at every later click and after a spectrum pass has turned the strips' rectangles round.
TEST_F(WorkbenchTest, SameSpotOnAStripReadsTheSameEveryTime)
{
    open();
    press("researchButton");
    for (const char* strip : {"upperStrip", "lowerStrip"}) {
        SCOPED_TRACE(strip);
        PictureBox& box = picture(strip);
        const QPoint nearTop(15, 5);
        QTest::mouseClick(&box, Qt::LeftButton, {}, nearTop);
        const QString first = readoutText();
        const QRgb firstColour = readout().textColor();
        QTest::mouseClick(&box, Qt::LeftButton, {}, nearTop);
        EXPECT_EQ(readoutText(), first);
        EXPECT_EQ(readout().textColor(), firstColour);
        press("spectrumPassButton");
        QTest::mouseClick(&box, Qt::LeftButton, {}, nearTop);
        EXPECT_EQ(readoutText(), first);
        // The upper strip has red at its top, the lower one violet.
        const bool upper = qstrcmp(strip, "upperStrip") == 0;
        EXPECT_TRUE(upper ? reddish(stripAt(strip, 510, 744)) : violet(stripAt(strip, 510, 398)));
        EXPECT_EQ(first, upper ? QStringLiteral("743 нм красный") : QStringLiteral("398 нм фиолетовый"));
    }
}

TEST_F(WorkbenchTest, ScrollBarLeavesTheLastRaysAndStopsTheReadout)
{
    open();
    press("researchButton");
    pressStrip("lowerStrip", 600);
    const QRgb lowerPicked = stripAt("lowerStrip", 510, 600);
    frames(2);
    setWavelength(500);
    text("legYText").setText(QString());
    frames(3);
    EXPECT_EQ(at(750, 150), lowerPicked);
    EXPECT_EQ(text("legYText").text(), QString());
}

TEST_F(WorkbenchTest, PicksOnTheDrawnSpectrum)
{
    open();
    press("researchButton");
    press("spectrumPassButton");
    EXPECT_EQ(label("taskLabel").caption(),
              QStringLiteral("Выберите мышкой цвет в спектре 1-го порядка. Период решётки равен 0,01 мм. Выберите "
                             "катеты (X и Y) и определите длину волны в мкм. Кликните мышкой по полоске справа от "
                             "спектра. Сравните с числом вверху."));

    const QRgb picked = at(750, 125);
    ASSERT_NE(picked, kBack);
    pressAt("drawing", 750, 125);
    EXPECT_EQ(readoutText(), QStringLiteral("0,5 мкм"));
    // Light blue is too faint on the white label.
    EXPECT_LT(optics::contrastRatio(picked, kWhite), 3.0);
    EXPECT_EQ(readout().textColor(), kBlack);
    EXPECT_EQ(text("legYText").text(), QStringLiteral("25"));
    EXPECT_EQ(at(750, 125), picked);  // the rays end at the picked height, in its colour
    EXPECT_EQ(at(750, -125), picked);

    // A second press counts only on a colour last picked on a strip; the strips'
    // colours are still black, so a press on the black screen line counts.
    pressAt("drawing", 400, 150);
    EXPECT_EQ(readoutText(), QStringLiteral("Выберите цвет"));
    pressAt("drawing", 700, 50);
    EXPECT_EQ(readoutText(), QStringLiteral("0,2 мкм"));
}

TEST_F(WorkbenchTest, ZeroPeriodStillReadsTheStripButGivesNoLeg)
{
    Workbench& f = open();
    text("periodText").setText(QStringLiteral("abc"));
    press("researchButton");
    EXPECT_EQ(f.sceneLoops().depth(), 1);
    pressStrip("lowerStrip", 600);
    EXPECT_EQ(readoutText(), QStringLiteral("600 нм оранжевый"));
    EXPECT_EQ(text("legYText").text(), QString());  // no d: no leg gives 600 nm back
    EXPECT_EQ(at(750, workbench::kEdgeY), stripAt("lowerStrip", 510, 600));  // rays to the edge
}

// The wavelength box says the picked wavelength and its own colour name, nothing else:
// not the instruction, not the name of an earlier pick beyond the bands.
TEST_F(WorkbenchTest, ReadoutShowsTheWavelengthAndItsOwnName)
{
    Workbench& f = open();
    EXPECT_EQ(readoutText(), QString()) << "no pick yet, no wavelength";
    press("researchButton");
    press("instructionButton");
    pressStrip("lowerStrip", 600);
    EXPECT_EQ(readoutText(), QStringLiteral("600 нм оранжевый"));
    pressStrip("lowerStrip", 761);
    EXPECT_EQ(readoutText(), QStringLiteral("761 нм"));
    pressStrip("upperStrip", 450.5);
    press("clearButton");
    frames();
    EXPECT_EQ(f.sceneLoops().depth(), 0);
    EXPECT_EQ(readoutText(), QStringLiteral("450 нм фиолетовый"));
}

TEST_F(WorkbenchTest, StripPickAndLegGiveTheSameWavelengthInTheCalculator)
{
    Workbench& f = open();
    text("periodText").setText(QStringLiteral("0.02"));
    text("legXText").setText(QStringLiteral("400"));
    text("orderText").setText(QStringLiteral("2"));
    press("researchButton");
    pressStrip("lowerStrip", 551.3);
    EXPECT_EQ(readoutText(), QStringLiteral("551 нм зелёный"));
    EXPECT_EQ(text("legYText").text(), QStringLiteral("22,04"));  // 551 nm · 400 mm · 2 / 0.02 mm

    press("calculatorButton");
    const GratingCalculator& calculator = forms->get<GratingCalculator>();
    named<CommandButton>(calculator, "computeButton").click();
    EXPECT_EQ(named<TextBox>(calculator, "resultText").text(), QStringLiteral("0,551 мкм"));

    f.showInFront();
    pressStrip("upperStrip", 700.2);
    EXPECT_EQ(readoutText(), QStringLiteral("700 нм красный"));
    EXPECT_EQ(text("legYText").text(), QStringLiteral("28"));
}

TEST_F(WorkbenchTest, SpectrumPassRunsRedOutsideVioletInside)
{
    Workbench& f = open();
    press("researchButton");
    press("spectrumPassButton");
    EXPECT_TRUE(reddish(at(750, -187)));
    EXPECT_TRUE(reddish(at(750, 187)));
    EXPECT_TRUE(violet(at(750, -94)));
    EXPECT_TRUE(violet(at(750, 94)));
    EXPECT_EQ(at(750, 0), kWhite);

    // The research scene it interrupted erases its last frame over the pass and ends:
    // the central mark goes, the spectrum stays.
    frames();
    EXPECT_EQ(f.sceneLoops().depth(), 0);
    EXPECT_EQ(at(750, 0), kBack);
    EXPECT_TRUE(reddish(at(750, -187)));

    // After a pick on the lower strip the strips keep the picks' rectangles and the
    // same pass runs the other way round: red next to the centre.
    pressStrip("lowerStrip", 600);
    press("spectrumPassButton");
    EXPECT_TRUE(reddish(at(750, 95)));
}

// ---------------------------------------------------------------- concurrency

TEST_F(WorkbenchTest, InterruptedScenesFinishTheirErasesNewestFirst)
{
    Workbench& f = open();
    press("researchButton");
    pressStrip("upperStrip", 523.6);
    setWavelength(500);
    press("interferenceButton");  // interference takes over at once
    EXPECT_EQ(f.sceneLoops().depth(), 2);
    EXPECT_GT(count(kLightBlue), 1000);
    frames(5);
    // The research scene waits: it draws no white central maximum at x = 720.
    EXPECT_NE(at(720, 0), kWhite);
    EXPECT_EQ(readoutText(), QStringLiteral("523 нм зелёный"));

    press("clearButton");
    EXPECT_EQ(at(830, 0), kBlack);  // the new axis
    frames();
    EXPECT_EQ(f.sceneLoops().depth(), 0);
    // Both erases ran, interference's wave fronts through the numbers and the central
    // marks along the axis; then the frame was drawn again: whole axes and numbers,
    // exactly the picture of a clear with nothing running, and no strips beside it.
    EXPECT_EQ(at(830, 0), kBlack);
    EXPECT_EQ(at(720, 0), kBlack);
    const QImage afterErases = scene().image();
    press("clearButton");
    EXPECT_TRUE(scene().image() == afterErases);
    EXPECT_FALSE(picture("upperStrip").isVisibleTo(&f));
    EXPECT_FALSE(picture("lowerStrip").isVisibleTo(&f));
    EXPECT_EQ(readoutText(), QStringLiteral("523 нм зелёный"));
}

TEST_F(WorkbenchTest, ManyPicksAndResizesKeepOneResearchScene)
{
    Workbench& f = open();
    press("researchButton");
    for (int i = 0; i < 1000; ++i) {
        switch (i % 3) {
        case 0: pressStrip("upperStrip", 400 + i % 300); break;
        case 1: pressStrip("lowerStrip", 400 + i % 300); break;
        default: pressAt("drawing", 750, i % 200 - 100); break;
        }
        if (i % 10 == 0)
            frames();
    }
    EXPECT_EQ(f.sceneLoops().depth(), 1);
    for (int i = 0; i < 300; ++i) {
        f.resize(f.width() + (i % 2 ? 7 : -7), f.height());
        QCoreApplication::processEvents();
    }
    EXPECT_EQ(f.sceneLoops().depth(), 1);
    press("clearButton");
    frames();
    EXPECT_EQ(f.sceneLoops().depth(), 0);
}

TEST_F(WorkbenchTest, StripReadoutsStayLegibleAndKeepColoursThatRead)
{
    open();
    press("researchButton");
    int kept = 0;
    for (int nm = 390; nm <= 750; nm += 20) {
        pressStrip("lowerStrip", nm);
        const QRgb picked = stripAt("lowerStrip", 510, nm);
        const QRgb shown = readout().textColor();
        EXPECT_GE(optics::contrastRatio(shown, readout().backgroundColor()), 3.0) << nm;
        if (optics::contrastRatio(picked, readout().backgroundColor()) >= 3.0) {
            EXPECT_EQ(shown, picked) << nm;
            ++kept;
        }
    }
    // The violets, blues and reds of the strip read well and keep their colour.
    EXPECT_GE(kept, 5);
}

TEST_F(WorkbenchTest, RealClicksOnTheStripsAndTheDrawing)
{
    open();
    press("researchButton");
    // Row 54 of 109 on the lower strip, violet at the top: 381 + 54/109 · 380 = 569.3 nm.
    QTest::mouseClick(&picture("lowerStrip"), Qt::LeftButton, {}, QPoint(15, 54));
    EXPECT_EQ(readoutText(), QStringLiteral("569 нм жёлтый"));
    EXPECT_EQ(text("legYText").text(), QStringLiteral("28,45"));  // 569 nm · 500 mm · 1 / 0.01 mm

    // A click on the drawing's background: not a colour picked on a strip.
    QTest::mouseClick(&picture("drawing"), Qt::LeftButton, {}, QPoint(300, 100));
    EXPECT_EQ(readoutText(), QStringLiteral("Выберите цвет"));
}

// d, X and k typed with a decimal comma give the same task, leg and rays as with a point.
TEST_F(WorkbenchTest, ADecimalCommaReadsLikeAPoint)
{
    open();
    for (const char* separator : {".", ","}) {
        SCOPED_TRACE(separator);
        const QString s = QString::fromUtf8(separator);
        text("periodText").setText(QStringLiteral("0") + s + QStringLiteral("02"));
        text("legXText").setText(QStringLiteral("400") + s + QStringLiteral("0"));
        text("orderText").setText(QStringLiteral("2") + s + QStringLiteral("0"));
        press("researchButton");
        EXPECT_TRUE(label("taskLabel").caption().contains(QStringLiteral("спектре 2-го порядка. Период решётки равен 0,02 мм")));
        pressStrip("lowerStrip", 551.3);
        EXPECT_EQ(text("legYText").text(), QStringLiteral("22,04"));
        EXPECT_EQ(at(750, 5 * 22.04), stripAt("lowerStrip", 510, 551.3));
    }
}

// The strips stand where the rays of their rows meet the screen for the typed d, X and k:
// a wavelength picked on a strip sends its rays to that wavelength's row, for every
// grating. Where the typed values put the spectrum off the drawing, the strips are drawn
// for the design values and a note says so.
TEST_F(WorkbenchTest, RaysOfAPickLandOnThePickedRowOfTheStripForEveryPeriod)
{
    open();
    spectrumCheck().setChecked(true);
    press("researchButton");
    const struct {
        const char *period, *legX, *order;
    } gratings[] = {{"0.01", "500", "1"}, {"0.02", "500", "1"}, {"0,015", "500", "1"}, {"0.04", "400", "2"},
                    {"0.0125", "450", "1"}};
    for (const auto& g : gratings) {
        text("periodText").setText(QString::fromUtf8(g.period));
        text("legXText").setText(QString::fromUtf8(g.legX));
        text("orderText").setText(QString::fromUtf8(g.order));
        EXPECT_FALSE(label("stripsNote").isVisibleTo(&wb())) << g.period;
        for (const char* strip : {"upperStrip", "lowerStrip"}) {
            const bool upper = qstrcmp(strip, "upperStrip") == 0;
            for (int nm : {420, 550, 700}) {
                SCOPED_TRACE(QStringLiteral("d %1, X %2, k %3, %4 %5 nm")
                                 .arg(QString::fromUtf8(g.period), QString::fromUtf8(g.legX), QString::fromUtf8(g.order),
                                      QString::fromUtf8(strip))
                                 .arg(nm)
                                 .toStdString());
                pressStrip(strip, nm + 0.5);
                const QRgb picked = stripAt(strip, 510, nm + 0.5);
                frames(2);
                // The row of the wavelength on the strip, as a point of the drawing.
                const PictureBox& box = picture(strip);
                const double down = upper ? (761 - nm - 0.5) / 380 : (nm + 0.5 - 381) / 380;
                const double widgetY = box.y() + down * box.height();
                const double designY = widgetY * scene().size().height() / picture("drawing").height();
                const double rowY = scene().toUser(QPointF(0, designY)).y();
                EXPECT_TRUE(near(750, rowY, picked)) << "no ray mark at y " << rowY;
            }
        }
    }
    text("periodText").setText(QStringLiteral("0.005"));
    EXPECT_TRUE(label("stripsNote").isVisibleTo(&wb()));
    text("periodText").setText(QStringLiteral("0.01"));
    EXPECT_FALSE(label("stripsNote").isVisibleTo(&wb()));
}
