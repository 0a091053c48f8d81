// SPDX-License-Identifier: GPL-3.0-or-later
#include "labs/model/lab6.h"

#include "platform/model/conversions.h"
#include "resources/grating_spectrum.h"

#include <QCoreApplication>
#include <array>
#include <cmath>
#include <limits>

namespace lab6 {
namespace {

// One white scale. It spans the spectrum picture's full width, so its coordinates come
// from the picture's wavelengths at its two edges by b = λ·k·a/d with a = 500 mm: with
// d = 0.01 mm and k = 1 the spectrum's 378..772 nm fall at b = 18.9..38.6 mm. A mark of
// the scale then stands under the colour whose wavelength it measures.
struct ScaleDesign {
    ScaleCase which;
    double period;           // d, mm
    const char* order;       // k as typed
    int orderValue;          // k
    double baseX, baseY, baseLength;
    int labelFrom, labelTo, labelStep;
    int labelFactor;  // the label shows factor × position (case B shows 2b at b)
    bool withUnit;    // "мм" after the number
    bool majorTicks;
    // Minor ticks at (top − step·n)/10 mm for n = 0..steps, kept in whole tenths so
    // that the even millimetres come out exact.
    int topTenths, stepTenths, steps;
    double evenY1, evenY2, otherY1, otherY2;
};

constexpr std::array<ScaleDesign, 4> kScales{{
    {ScaleCase::A, 0.01, "1", 1, 19, 2, 19.6, 20, 38, 1, 1, true, true, 386, 2, 98, 2, 6, 3, 5},
    {ScaleCase::B, 0.01, "2", 2, 19, 2, 19.6, 20, 38, 1, 2, true, false, 386, 2, 98, 2, 7, 2, 4},
    {ScaleCase::C, 0.0067, "1", 1, 28, 2, 30, 28, 58, 1, 1, false, false, 580, 5, 60, 3, 8, 3, 5},
    {ScaleCase::D, 0.0067, "2", 2, 56, 3, 60, 56, 116, 2, 1, false, false, 1160, 5, 120, 3, 8, 3, 5},
}};

// The screen distance the scale is laid out for, mm.
constexpr double kScaleDistanceA = 500;

// Where wavelength nm stands on a scale: b, divided by the factor its labels multiply by.
double positionOf(const ScaleDesign& d, double nm)
{
    return nm * 1e-6 * d.orderValue * kScaleDistanceA / (d.period * d.labelFactor);
}

UserRect coordsOf(const ScaleDesign& d)
{
    return {positionOf(d, resources::kGratingNmLeft), 0, positionOf(d, resources::kGratingNmRight), 20};
}

bool onScale(const ScaleDesign& d, double x)
{
    const UserRect r = coordsOf(d);
    return x >= r.x1 && x <= r.x2;
}

const ScaleDesign* designOf(ScaleCase c)
{
    for (const ScaleDesign& d : kScales)
        if (d.which == c)
            return &d;
    return nullptr;
}

// A mark with its unit: the label " 20 " reads " 20 мм".
constexpr const char* kMillimetres = QT_TRANSLATE_NOOP("GratingLab", "%1мм");

float cutToTenth(float x) { return std::floor(10.0f * x) / 10.0f; }

}  // namespace

ScaleCase drawnCase(double gratingPeriod, const QString& orderText)
{
    for (const ScaleDesign& d : kScales)
        if (gratingPeriod == d.period && orderText == QLatin1String(d.order))
            return d.which;
    return ScaleCase::None;
}

ScaleCase readingCase(const QString& periodText, const QString& orderText)
{
    return drawnCase(num::typedNumber(periodText), orderText);
}

UserRect scaleRect(ScaleCase c)
{
    const ScaleDesign* d = designOf(c);
    return d ? coordsOf(*d) : UserRect{};
}

std::vector<ScaleLabel> scaleLabels(ScaleCase c)
{
    std::vector<ScaleLabel> labels;
    const ScaleDesign* d = designOf(c);
    if (!d)
        return labels;
    for (int i = d->labelFrom; i <= d->labelTo; i += d->labelStep) {
        if (!onScale(*d, i - kLabelLead) || !onScale(*d, i))
            continue;
        QString text = num::labelText(i * d->labelFactor);
        if (d->withUnit)
            text = QCoreApplication::translate("GratingLab", kMillimetres).arg(text);
        labels.push_back({double(i), text, d->majorTicks});
    }
    return labels;
}

std::vector<Tick> minorTicks(ScaleCase c)
{
    std::vector<Tick> ticks;
    const ScaleDesign* d = designOf(c);
    if (!d)
        return ticks;
    for (int n = 0; n <= d->steps; ++n) {
        const int tenths = d->topTenths - d->stepTenths * n;
        if (!onScale(*d, tenths / 10.0))
            continue;
        const bool evenWhole = tenths % 20 == 0;
        ticks.push_back({tenths / 10.0, evenWhole ? d->evenY1 : d->otherY1, evenWhole ? d->evenY2 : d->otherY2});
    }
    return ticks;
}

std::optional<BaseLine> baseLine(ScaleCase c)
{
    const ScaleDesign* d = designOf(c);
    if (!d)
        return std::nullopt;
    return BaseLine{d->baseX, d->baseX + d->baseLength, d->baseY};
}

std::optional<float> readingB(ScaleCase c, double x)
{
    // A click lies on the scale; anything a single-precision number cannot hold reads nothing.
    if (c == ScaleCase::None || !(std::fabs(x) <= std::numeric_limits<float>::max() / 100))
        return std::nullopt;
    const float b = cutToTenth(cutToTenth(static_cast<float>(x)));
    return c == ScaleCase::B ? 2.0f * b : b;
}

QRgb spectrumColour(double nm) { return resources::gratingSpectrumColour(nm); }

std::optional<double> computedNm(double gratingPeriod, double coordinateB, double spectrumOrder, double distanceA)
{
    if (spectrumOrder == 0.0 || distanceA == 0.0)
        return std::nullopt;
    const double nm = std::floor((((gratingPeriod * coordinateB) / spectrumOrder) / distanceA) * 1000000.0);
    if (!std::isfinite(nm))
        return std::nullopt;
    return nm;
}

bool accepted(double pupilNm, double computedNm)
{
    // A typed value is read to about 1e-13 nm; a pupil types at most a few thousandths of a
    // nanometre. The margin lies between the two.
    constexpr double kMarginNm = 1e-9;
    return std::abs(pupilNm - computedNm) <= kToleranceUm * 1000 + kMarginNm;
}

QString comparisonSign(double computedUm, double pupilNm)
{
    const double pupilUm = pupilNm / 1000.0;
    if (computedUm == pupilUm)
        return QStringLiteral(" =");
    return computedUm < pupilUm ? QStringLiteral(" >") : QStringLiteral(" <");
}

QString slitWidthText(int value)
{
    return QCoreApplication::translate("GratingLab", "Ширина щели коллиматора %1 мм").arg(num::toText(value / 10.0));
}

QString readoutText(float clickedNm, const QString& colourName)
{
    // One pass of arg(): the colour name is a text, never a place marker.
    return QCoreApplication::translate("GratingLab", "%1 нм   %2 мкм.  Цвет %3")
        .arg(num::toText(clickedNm), num::toText(clickedNm / 1000.0f), colourName);
}

}  // namespace lab6
