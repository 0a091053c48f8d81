// SPDX-License-Identifier: GPL-3.0-or-later
// The workbench's geometry and arithmetic, checked against the worked numbers of the
// lesson: slit widths, mark positions, ray ends, the spectrum pass and the readouts.

#include "platform/model/conversions.h"
#include "workbench/model/calculator.h"
#include "workbench/model/grating.h"

#include <gtest/gtest.h>

using namespace workbench;

TEST(GratingModel, InterferenceGeometry)
{
    const InterferenceGeometry g = interferenceGeometry(500, 3.1415);
    EXPECT_DOUBLE_EQ(g.waveStep, 27.5);
    EXPECT_DOUBLE_EQ(g.screenX, 750);
    EXPECT_DOUBLE_EQ(g.firstOrderY, 100);
    EXPECT_DOUBLE_EQ(g.slitDash, 12.5);
    EXPECT_NEAR(g.arcStart, 5.4976, 1e-4);
    EXPECT_NEAR(g.arcEnd, 1.0134, 1e-4);

    // The slit lies between the dash end λ/40 and 20: 10.475 wide at 381 nm, about 1 at 759.
    EXPECT_NEAR(20 - interferenceGeometry(381, 3.1415).slitDash, 10.475, 1e-9);
    EXPECT_NEAR(20 - interferenceGeometry(759, 3.1415).slitDash, 1.025, 1e-9);

    // The fronts stand in proportion to λ: twice the wavelength, twice the spacing.
    EXPECT_DOUBLE_EQ(interferenceGeometry(760, 3.1415).waveStep, 2 * interferenceGeometry(380, 3.1415).waveStep);
}

TEST(GratingModel, EraseArcCoversTheFrontsOfEveryWavelength)
{
    // Both spans pass angle 0: the erase must start no later and end no earlier.
    const ArcSpan erase = interferenceEraseArc(3.1415);
    for (int nm = 381; nm <= 759; ++nm) {
        const InterferenceGeometry g = interferenceGeometry(nm, 3.1415);
        EXPECT_LE(erase.start, g.arcStart) << nm;
        EXPECT_GE(erase.end, g.arcEnd) << nm;
    }
}

TEST(GratingModel, DiffractionMarks)
{
    struct Case {
        int nm;
        double mark;
    };
    for (const Case c : {Case{500, 125.48}, Case{759, 190.48}, Case{381, 95.62}})
        EXPECT_NEAR(diffractionMarkY(c.nm), c.mark, 0.01) << c.nm;
    // 0.0502·λ mm on the ruler at 5 units per mm.
    EXPECT_NEAR(diffractionMarkY(500) / 5, 25.1, 0.01);
    EXPECT_NEAR(diffractionLensY(500, 2), 40 + 500 / 4.15, 1e-9);
}

// A strip pick's rays end where the leg Y = X·k·λ/d puts the wavelength, 5 units a
// millimetre, at the drawing's edge beyond it.
TEST(GratingModel, StripRayEnds)
{
    const struct {
        int nm;
        double d, x, k;
        double end;
    } cases[] = {
        {500, 0.01, 500, 1, 125},     // 25 mm
        {600, 0.01, 500, 1, 150},     // 30 mm
        {551, 0.02, 400, 2, 110.2},   // 22.04 mm
        {500, 0.01, 500, 2, kEdgeY},  // 50 mm: beyond the drawing, at its edge
        {700, 0.005, 500, 1, kEdgeY},
        {0, 0.01, 500, 1, 0},         // no pick yet
        {500, 0.01, 500, -1, 125},    // a negative order mirrors, the distance stays
    };
    for (const auto& c : cases)
        EXPECT_NEAR(stripRayEnd(legForWavelength(c.nm, c.d, c.x, c.k)), c.end, 1e-9) << c.nm << " " << c.d;
    EXPECT_EQ(stripRayEnd(std::nullopt), kEdgeY);  // d = 0: no leg
}

// The strips span the rays of 381 and 761 nm for the typed grating; none where that
// span leaves the drawing or is too short to pick on.
TEST(GratingModel, StripSpans)
{
    const struct {
        double d, x, k;
        std::optional<StripSpan> span;
    } cases[] = {
        {0.01, 500, 1, StripSpan{95.25, 190.25}},
        {0.02, 500, 1, StripSpan{47.625, 95.125}},
        {0.02, 400, 2, StripSpan{76.2, 152.2}},
        {0.01, 500, -1, StripSpan{95.25, 190.25}},  // mirrored, the same distances
        {0.005, 500, 1, std::nullopt},              // 761 nm at 380.5: off the drawing
        {0.01, 500, 2, std::nullopt},
        {0.1, 500, 1, std::nullopt},  // 9.5 units long
        {0, 500, 1, std::nullopt},
        {0.01, 0, 1, std::nullopt},
    };
    for (const auto& c : cases) {
        const std::optional<StripSpan> span = stripSpan(c.d, c.x, c.k);
        ASSERT_EQ(span.has_value(), c.span.has_value()) << c.d << " " << c.x << " " << c.k;
        if (span) {
            EXPECT_NEAR(span->nearY, c.span->nearY, 1e-9) << c.d;
            EXPECT_NEAR(span->farY, c.span->farY, 1e-9) << c.d;
        }
    }
}

TEST(GratingModel, SpectrumPassSamples)
{
    EXPECT_NEAR(passRadius(382), 188.05, 0.01);  // red far out
    EXPECT_NEAR(passRadius(758), 93.1, 1e-9);    // violet next to the centre
    // Red far out, violet next to the centre: each line in the colour of the wavelength
    // a pick at its height reads (752 nm far out).
    EXPECT_EQ(surfaceMeasuredNm(passRadius(382), 0.01), 752);
    EXPECT_GT(qRed(passColour(382)), 100);
    EXPECT_LT(qGreen(passColour(382)), 40);
    EXPECT_GT(qBlue(passColour(758)), qGreen(passColour(758)) + 60);
}

TEST(GratingModel, ComputedWavelength)
{
    struct Case {
        double pickY, d;
        bool strip;
        int nm;
    };
    const Case cases[] = {
        {523.6, 0.01, true, 523},  // a strip pick reads the picked wavelength ...
        {551.3, 0.02, true, 551},  // ... whatever the period
        {551.3, 0.005, true, 551},
        {523.6, 0.01, false, 2618},
        {125, 0.01, false, 625},  // a pick on the drawing gives the whole part of 5·pickY
        {600, 0.0, true, 600},
        {125, 0.0, false, 0},     // no period read: a pick on the drawing reads 0
        {381, 0.01, true, 381},
        {759.99, 0.01, true, 759},
    };
    for (const Case& c : cases)
        EXPECT_EQ(computedWavelength(c.pickY, c.d, c.strip), c.nm) << c.pickY;
    // A strip pick on a whole wavelength reads that wavelength, not one below.
    for (int nm = 381; nm <= 761; ++nm)
        ASSERT_EQ(computedWavelength(nm, 0.01, true), nm);

    EXPECT_EQ(surfaceMeasuredNm(125, 0.01), 500);
    EXPECT_EQ(surfaceMeasuredNm(125, 0.0), 0);
    for (int y = 0; y <= 200; ++y)
        ASSERT_EQ(surfaceMeasuredNm(y, 0.01), 4 * y);
}

TEST(GratingModel, Texts)
{
    EXPECT_EQ(stripReadoutText(523, QStringLiteral(" зелёный")), QStringLiteral("523 нм зелёный"));
    EXPECT_EQ(stripReadoutText(0, QString()), QStringLiteral("0 нм"));
    EXPECT_EQ(surfaceReadoutText(500), QStringLiteral("0,5 мкм"));
    EXPECT_EQ(surfaceReadoutText(523), QStringLiteral("0,523 мкм"));
    EXPECT_EQ(legText(125, 5, false), QStringLiteral("25"));
    EXPECT_EQ(legText(125, 5, true), QStringLiteral("50"));
    EXPECT_EQ(legText(523, 20, false), QStringLiteral("26,15"));
    EXPECT_EQ(legText(0, 5, false), QStringLiteral("0"));

    const QString task = researchTaskText(1, 0.01);
    EXPECT_TRUE(task.startsWith(QStringLiteral("Выберите мышкой цвет в спектре 1-го порядка. Период решётки равен 0,01 мм. ")))
        << task.toStdString();
    EXPECT_TRUE(task.endsWith(QStringLiteral("Сравните с числом вверху.")));
}

TEST(GratingModel, StripLegGivesTheWavelengthBackInTheCalculator)
{
    struct Case {
        int nm;
        double d, x, k;
        double leg;  // mm
    };
    const Case cases[] = {
        {523, 0.01, 500, 1, 26.15},
        {523, 0.01, 500, 2, 52.3},
        {551, 0.02, 500, 1, 13.775},
        {551, 0.02, 400, 2, 22.04},
        {700, 0.005, 250, 1, 35},
        {381, 0.01, 1000, 3, 114.3},
    };
    for (const Case& c : cases) {
        const std::optional<double> leg = legForWavelength(c.nm, c.d, c.x, c.k);
        ASSERT_TRUE(leg.has_value()) << c.nm;
        EXPECT_NEAR(*leg, c.leg, 1e-9) << c.nm << " " << c.d;
        // The calculator, given the leg as the readout writes it, shows the wavelength.
        const double typedLeg = num::typedNumber(num::toText(*leg));
        const calc::Wavelength back = calc::wavelength(c.d, typedLeg, c.x, c.k);
        EXPECT_EQ(calc::resultText(back.micrometres), surfaceReadoutText(c.nm)) << c.nm << " " << c.d;
    }
    EXPECT_FALSE(legForWavelength(523, 0, 500, 1));
    EXPECT_FALSE(legForWavelength(523, 0.01, 500, 0));
    EXPECT_EQ(legForWavelength(0, 0.01, 500, 1), 0.0);
}

// The order in the task is the number the program reads from the box, so that no typed
// text fills the label: 500 digits once made a 699-character task.
TEST(ResearchTask, ShowsTheOrderAsRead)
{
    struct Case {
        QString typed;
        QString shown;
    };
    const Case cases[] = {
        {QStringLiteral("2"), QStringLiteral("2")},
        {QStringLiteral(" 2 "), QStringLiteral("2")},
        {QStringLiteral("2abc"), QStringLiteral("2")},
        {QStringLiteral("NaN"), QStringLiteral("0")},
        {QStringLiteral("inf"), QStringLiteral("0")},
        {QStringLiteral("1e308"), QStringLiteral("1E+308")},
        {QString(500, QLatin1Char('9')), QStringLiteral("0")},
        {QStringLiteral("1") + QString(200, QLatin1Char('0')), QStringLiteral("1E+200")},
    };
    const QString bare = researchTaskText(0, 0.01);
    for (const Case& c : cases) {
        const QString task = researchTaskText(num::typedNumber(c.typed), 0.01);
        EXPECT_TRUE(task.startsWith(QStringLiteral("Выберите мышкой цвет в спектре ") + c.shown + QStringLiteral("-го")))
            << task.toStdString();
        EXPECT_LE(task.size(), bare.size() + 10);
    }
}
