// SPDX-License-Identifier: GPL-3.0-or-later
// The workbench's scenes as the pupil runs them: buttons, the scroll bar, the fields and
// real clicks on the strips and the drawing; what the drawing and the readouts show.

#include "optics/colour_model.h"
#include "optics/spectral_colour.h"
#include "workbench/grating_calculator.h"
#include "workbench/model/grating.h"
#include "workbench_fixture.h"
#include "platform/model/conversions.h"

#include <QCoreApplication>

namespace {
const QRgb kLightBlue = optics::bandColour(optics::ColourBand::LightBlue);
QRgb spectral(double nm) { return optics::spectralColour(nm).rgb(); }
}  // namespace

TEST_F(WorkbenchTest, InterferenceAndDiffractionTakeTheDrawing)
{
    Workbench& f = open();
    setWavelength(500);
    press("interferenceButton");
    EXPECT_EQ(label("taskLabel").text(), QStringLiteral("Схема хода волн  при интерференции света"));
    EXPECT_FALSE(button("spectrumPassButton").isEnabled());
    EXPECT_FALSE(spectrumCheck().isChecked());
    EXPECT_FALSE(picture("upperStrip").isVisibleTo(&f));
    EXPECT_EQ(at(800, -100), kLightBlue);  // the first-order maximum at λ/5

    press("diffractionButton");
    EXPECT_EQ(label("taskLabel").text(), QStringLiteral("Схема хода лучей  при дифракции света"));
    EXPECT_EQ(at(750, -workbench::diffractionMarkY(500)), spectral(500));
    // "Спектр" ticked: the marks of every wavelength shown stay and build a spectrum.
    spectrumCheck().click();
    EXPECT_TRUE(picture("upperStrip").isVisibleTo(&f));
    setWavelength(600);
    EXPECT_EQ(at(750, -workbench::diffractionMarkY(500)), spectral(500));
    EXPECT_EQ(at(750, -workbench::diffractionMarkY(600)), spectral(600));
}

TEST_F(WorkbenchTest, StripClicksReadOutAndDrawTheirRays)
{
    Workbench& f = open();
    press("researchButton");  // reads d = 0.01
    // Row 54 of 109 on the lower strip, violet at the top: 381 + 54/109 · 380 = 569.3 nm.
    const QPointF lower = clickAt("lowerStrip", 510, 569.3);
    ASSERT_NEAR(lower.y(), 569.3, 0.05);
    EXPECT_EQ(readoutText(), QStringLiteral("569 нм жёлтый"));
    EXPECT_EQ(text("legYText").text(), QStringLiteral("28,45"));  // 569 nm · 500 mm · 1 / 0.01 mm
    // Yellow reads badly on the white label: the text is black.
    EXPECT_LT(optics::contrastRatio(spectral(lower.y()), kWhite), 3.0);
    EXPECT_EQ(readout().textColor(), kBlack);
    EXPECT_EQ(at(750, 5 * 28.45), spectral(lower.y()));
    EXPECT_EQ(at(750, -5 * 28.45), spectral(lower.y()));

    // The same row after the spectrum pass reads the same.
    press("spectrumPassButton");
    clickAt("lowerStrip", 510, 569.3);
    EXPECT_EQ(readoutText(), QStringLiteral("569 нм жёлтый"));

    // The upper strip has red at the top: row 12 stands for 761 − 12/109 · 380 = 719.2 nm.
    const QPointF upper = clickAt("upperStrip", 510, 719.2);
    EXPECT_EQ(readoutText(), QStringLiteral("719 нм красный"));
    EXPECT_EQ(readout().textColor(), spectral(upper.y()));  // red reads on white and keeps its colour
    EXPECT_EQ(text("legYText").text(), QStringLiteral("35,95"));

    // With the second order the leg doubles, also when k is typed "2 " or "2,0".
    for (const char* order : {"2", "2 ", "2,0"}) {
        text("orderText").setText(QString::fromUtf8(order));
        EXPECT_EQ(text("legYText").text(), QStringLiteral("71,9")) << order;
    }
    text("orderText").setText(QStringLiteral("1"));

    // When the scene ends the readout and the leg stay; the strips go.
    press("clearButton");
    EXPECT_FALSE(f.model().running());
    EXPECT_FALSE(picture("upperStrip").isVisibleTo(&f));
    EXPECT_EQ(readoutText(), QStringLiteral("719 нм красный"));
    EXPECT_EQ(text("legYText").text(), QStringLiteral("35,95"));
}

TEST_F(WorkbenchTest, ScrollBarForgetsThePickAndLeavesTheLegField)
{
    open();
    press("researchButton");
    const QPointF picked = clickAt("lowerStrip", 510, 600);
    setWavelength(500);
    text("legYText").setText(QString());
    text("legXText").setText(QStringLiteral("400"));
    EXPECT_EQ(text("legYText").text(), QString());
    EXPECT_NE(at(750, 5 * 30), spectral(picked.y()));
}

TEST_F(WorkbenchTest, ClicksOnTheDrawnSpectrum)
{
    open();
    press("researchButton");
    press("spectrumPassButton");
    EXPECT_EQ(label("taskLabel").text(),
              QStringLiteral("Выберите мышкой цвет в спектре 1-го порядка. Период решётки равен 0,01 мм. Выберите "
                             "катеты (X и Y) и определите длину волны в мкм. Кликните мышкой по полоске справа от "
                             "спектра. Сравните с числом вверху."));
    // A click on the spectrum's mark 125 units below the axis: its wavelength, 4 nm a unit.
    const QPointF on = clickAt("drawing", 750, 125);
    const int nm = workbench::surfaceMeasuredNm(on.y(), 0.01);
    ASSERT_NEAR(nm, 500, 2);
    EXPECT_EQ(readoutText(), workbench::surfaceReadoutText(nm));
    EXPECT_EQ(readout().textColor(), kBlack);  // light blue is too faint on the white label

    // A second click counts only on the colour last picked on a strip.
    clickAt("drawing", 400, 150);
    EXPECT_EQ(readoutText(), QStringLiteral("Выберите цвет"));
}

TEST_F(WorkbenchTest, StripReadoutsStayLegibleAndKeepColoursThatRead)
{
    open();
    press("researchButton");
    int kept = 0;
    for (int nm = 390; nm <= 750; nm += 20) {
        const QPointF at = clickAt("lowerStrip", 510, nm);
        const QRgb picked = spectral(at.y());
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

TEST_F(WorkbenchTest, StripPickAndLegGiveTheSameWavelengthInTheCalculator)
{
    Workbench& f = open();
    text("periodText").setText(QStringLiteral("0.02"));
    text("legXText").setText(QStringLiteral("400"));
    text("orderText").setText(QStringLiteral("2"));
    press("researchButton");
    const QPointF at = clickAt("lowerStrip", 510, 551.3);
    const int nm = static_cast<int>(at.y());
    ASSERT_TRUE(readoutText().startsWith(QString::number(nm) + QStringLiteral(" нм")));

    press("calculatorButton");
    const GratingCalculator& calculator = forms->get<GratingCalculator>();
    named<Button>(calculator, "computeButton").click();
    EXPECT_EQ(named<TextField>(calculator, "resultText").text(), workbench::surfaceReadoutText(nm));
    f.showInFront();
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
        EXPECT_TRUE(label("taskLabel").text().contains(QStringLiteral("спектре 2-го порядка. Период решётки равен 0,02 мм")));
        // The strips stand where this grating sends their rays: a row stands for its wavelength.
        const double picked = clickAt("lowerStrip", 510, 569.3).y();
        const int nm = static_cast<int>(picked);
        EXPECT_NEAR(nm, 569, 3);
        EXPECT_NEAR(num::typedNumber(text("legYText").text()), nm * 400.0 * 2 / 0.02 / 1e6, 1e-9);  // λ·X·k / d
        EXPECT_EQ(at(750, 5 * nm * 0.04), spectral(picked)) << nm;  // the rays in the picked colour
    }
}

TEST_F(WorkbenchTest, ResizesAndClicksKeepOneResearchScene)
{
    Workbench& f = open();
    press("interferenceButton");
    for (int i = 0; i < 30; ++i) {
        f.resize(f.width() + (i % 2 ? 7 : -7), f.height());
        QCoreApplication::processEvents();
    }
    // A settled new size starts the research scene again, as a click on a strip does.
    QTest::qWait(200);
    EXPECT_EQ(f.model().scene(), workbench::SceneKind::Research);
    EXPECT_TRUE(f.model().running());
    clickAt("upperStrip", 510, 600);
    clickAt("drawing", 750, 100);
    EXPECT_EQ(f.model().scene(), workbench::SceneKind::Research);
    press("clearButton");
    EXPECT_FALSE(f.model().running());
}

// The strips stand where the rays of their rows meet the screen for the typed d, X and k:
// a wavelength picked on a strip sends its rays to that wavelength's row, for every
// grating. Where the typed values put the spectrum off the drawing, the strips are drawn
// for the design grating and a note says so.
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
            for (int nm : {420, 550, 700}) {
                SCOPED_TRACE(QStringLiteral("d %1, %2 %3 nm").arg(QString::fromUtf8(g.period), QString::fromUtf8(strip)).arg(nm).toStdString());
                const double picked = clickAt(strip, 510, nm + 0.5).y();
                // The row of the wavelength on the strip, as a point of the drawing.
                const PictureWidget& box = picture(strip);
                const double rowPixel = box.y() + box.userRect().toPixel({0, picked}, QSizeF(box.size())).y();
                const double rowY = picture("drawing").userRect().toUser({0, rowPixel}, QSizeF(picture("drawing").size())).y();
                EXPECT_TRUE(near(750, rowY, spectral(picked))) << "no ray mark at y " << rowY;
            }
        }
    }
    text("periodText").setText(QStringLiteral("0.005"));
    EXPECT_TRUE(label("stripsNote").isVisibleTo(&wb()));
    text("periodText").setText(QStringLiteral("0.01"));
    EXPECT_FALSE(label("stripsNote").isVisibleTo(&wb()));
}
