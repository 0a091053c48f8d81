// SPDX-License-Identifier: GPL-3.0-or-later
#include "resources/test_slides.h"

#include "optics/gas_lines.h"
#include "platform/model/fonts.h"
#include "resources/pictures.h"
#include "resources/spectrum_colours.h"

#include <QCoreApplication>
#include <QPainter>
#include <algorithm>
#include <cmath>

namespace resources {
namespace {

using K = SpectrumKind;

// Fills the slide background, and is also the background handed to paintedAt for the test slides
// and the arrows.
const QColor kPaper(246, 245, 238);
const QColor kInk(30, 30, 90);
const QColor kScaleInk(70, 70, 70);

// Pixels around the picture's edge, the width of the number column, the height of
// the nanometre scale and the gap between two bands.
constexpr int kMargin = 10;
// Holds the 20 pt number in its first 28 px and the gas name from 30 px on; drawNumber's cell is 8
// px narrower than this column.
constexpr int kNumberColumn = 104;
constexpr int kScaleHeight = 30;
// Used once between the question and the first band and once between each pair of bands.
constexpr int kBandGap = 12;
// A drawn spectral line is this many pixels wide: thin enough to part lines 4 nm
// apart, wide enough to see on a classroom projector.
constexpr int kLineWidth = 3;

// Falls back to the bare symbol when gasElement knows no such element, so the label is never left
// empty.
QString gasName(const QString& symbol)
{
    const optics::GasElement* e = optics::gasElement(symbol);
    return e ? e->shownName() : symbol;
}

// Emission spectra are drawn on black; every other kind is drawn on the continuous strip. A
// continuous spectrum has no gases, so no lines are drawn over it, and an absorption spectrum gets
// black lines on the strip. Each 3 px line starts one pixel left of its wavelength so that it is
// centred there, and it is clipped to the band near the edges.
void drawBand(QPainter& p, const TestSlideLayout& layout, const QRect& band, const TestSpectrum& spectrum)
{
    if (spectrum.kind == K::Emission)
        p.fillRect(band, Qt::black);
    else
        paintContinuousSpectrum(p, QRectF(band), kTestSlideNmLeft, kTestSlideNmRight);
    // Bright lines as bright as the slides and the spectra window draw them; dark lines black.
    for (const optics::GasLine& line : spectrumLines(spectrum)) {
        const QColor colour = spectrum.kind == K::Emission
                                  ? optics::lineColour(spectralColour(line.nm), line.brightness)
                                  : QColor(Qt::black);
        const int x = layout.x(line.nm) - kLineWidth / 2;
        p.fillRect(QRect(x, band.top(), kLineWidth, band.height()).intersected(band), colour);
    }
    p.setPen(QColor(120, 120, 120));
    p.setBrush(Qt::NoBrush);
    // Moving the top-left corner out by one pixel puts the one-pixel outline just outside the
    // filled band on every side.
    p.drawRect(band.adjusted(-1, -1, 0, 0));
}

void drawNumber(QPainter& p, const QRect& band, int number, const QString& name)
{
    const QRect cell(kMargin, band.top(), kNumberColumn - 8, band.height());
    p.setPen(kInk);
    p.setFont(programFont(20));
    const QRect numberCell(cell.left(), cell.top(), 28, cell.height());
    p.drawText(numberCell, Qt::AlignLeft | Qt::AlignVCenter, QString::number(number));
    // Unnamed spectra, such as the mixtures in tests 4 and 5, show only their number.
    if (name.isEmpty())
        return;
    p.setFont(programFont(10));
    p.drawText(cell.adjusted(30, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap, name);
}

// Ticks run every 50 nm from 400 to 750 nm; only 400, 500, 600 and 700 get the longer tick and a
// label. x() measures from bands[0], which is valid here because all four bands share the same
// left edge and width.
void drawScale(QPainter& p, const TestSlideLayout& layout, const QRect& lastBand)
{
    const int top = layout.scaleTop;
    p.setPen(kScaleInk);
    p.drawLine(lastBand.left(), top, lastBand.right(), top);
    p.setFont(programFont(9));
    for (int nm = 400; nm <= 750; nm += 50) {
        const int x = layout.x(nm);
        const bool labelled = nm % 100 == 0;
        p.drawLine(x, top, x, top + (labelled ? 6 : 3));
        if (labelled)
            p.drawText(QRect(x - 20, top + 7, 40, 16), Qt::AlignHCenter | Qt::AlignTop, QString::number(nm));
    }
    p.drawText(QRect(lastBand.right() - 40, top + 7, 40, 16), Qt::AlignRight | Qt::AlignTop,
               QCoreApplication::translate("Slides", "нм"));
}

void paintSlide(QPainter& p, const TestSlide& slide)
{
    // Always laid out at the design size kTestSlideSize, whatever device the painter draws on.
    const TestSlideLayout layout = testSlideLayout(kTestSlideSize);
    p.fillRect(QRect(QPoint(0, 0), kTestSlideSize), kPaper);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setPen(kInk);
    p.setFont(programFont(12));
    p.drawText(layout.question, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, slide.question);
    for (int i = 0; i < 4; ++i) {
        drawBand(p, layout, layout.bands[i], slide.spectra[i]);
        drawNumber(p, layout.bands[i], i + 1, slide.spectra[i].name);
    }
    drawScale(p, layout, layout.bands[3]);
}

// With the default empty name, the band gets a number but no label.
TestSpectrum emission(QStringList gases, const QString& name = {})
{
    return {K::Emission, std::move(gases), name};
}

}  // namespace

// Returns a reference to one static array. Its contents are rebuilt in place when the translation
// of "смесь" differs from the last one seen, so a reference kept across a language change shows
// the new texts.
const std::array<TestSlide, kTestSlides>& testSlides()
{
    // Made again when the language changes: the questions and names are texts of the
    // language installed, the word "смесь" tells which one.
    static std::array<TestSlide, kTestSlides> slides;
    static QString madeFor;
    const QString language = QCoreApplication::translate("Slides", "смесь");
    if (language == madeFor)
        return slides;
    madeFor = language;
    slides = [] {
        // Names come from the gas table in the current language; the bare symbols below pick the
        // lines to draw.
        const QString hydrogen = gasName(QStringLiteral("H"));
        const QString helium = gasName(QStringLiteral("He"));
        const QString sodium = gasName(QStringLiteral("Na"));
        const QString H = QStringLiteral("H"), He = QStringLiteral("He"), Na = QStringLiteral("Na");
        return std::array<TestSlide, kTestSlides>{{
            {QCoreApplication::translate("Slides", "Тест 1. Какой из спектров 1–4 — спектр теплового излучения раскалённого "
                            "твёрдого тела? Отметьте один ответ."),
             {emission({QStringLiteral("Hg")}), TestSpectrum{K::Continuous, {}, {}}, emission({QStringLiteral("Ne")}),
              TestSpectrum{K::Absorption, {Na}, {}}}},
            {QCoreApplication::translate("Slides", "Тест 2. Даны спектры испускания водорода (1), гелия (2) и натрия (3). Какие из "
                            "этих элементов есть в смеси газов со спектром 4? Отметьте все верные ответы."),
             {emission({H}, hydrogen), emission({He}, helium), emission({Na}, sodium),
              emission({He, Na}, QCoreApplication::translate("Slides", "смесь"))}},
            {QCoreApplication::translate("Slides", "Тест 3. Даны спектры испускания водорода (1), гелия (2) и натрия (3). Какие из "
                            "этих элементов есть в другой смеси газов — со спектром 4? Отметьте все верные ответы."),
             {emission({H}, hydrogen), emission({He}, helium), emission({Na}, sodium),
              emission({H, He, Na}, QCoreApplication::translate("Slides", "смесь"))}},
            {QCoreApplication::translate("Slides", "Тест 4. Спектр 1 — спектр испускания водорода. В каком из газов со спектрами "
                            "2, 3 и 4 есть водород? Отметьте все верные ответы."),
             {emission({H}, hydrogen), emission({He, Na}), emission({He}), emission({H, Na})}},
            {QCoreApplication::translate("Slides", "Тест 5. Спектр 2 — спектр испускания гелия. В каком из газов со спектрами "
                            "1, 3 и 4 есть гелий? Отметьте все верные ответы."),
             {emission({H, Na}), emission({He}, helium), emission({Na}), emission({H, He})}},
        }};
    }();
    return slides;
}

// Symbols unknown to gasElement add no lines. Sorting puts equal wavelengths together with the
// brightest one first, so that unique keeps that brightest one. Only exactly equal wavelengths
// merge: lines at 500.0 nm with brightness 0.4 and 0.9 become the single 0.9 line, but 500.0 and
// 500.5 nm both stay.
std::vector<optics::GasLine> spectrumLines(const TestSpectrum& spectrum)
{
    std::vector<optics::GasLine> lines;
    for (const QString& symbol : spectrum.gases)
        if (const optics::GasElement* e = optics::gasElement(symbol))
            lines.insert(lines.end(), e->lines.begin(), e->lines.end());
    // By wavelength, the brightest first of those sharing one; then one line a nanometre.
    std::sort(lines.begin(), lines.end(), [](const optics::GasLine& a, const optics::GasLine& b) {
        return a.nm != b.nm ? a.nm < b.nm : a.brightness > b.brightness;
    });
    const auto sameNm = [](const optics::GasLine& a, const optics::GasLine& b) { return a.nm == b.nm; };
    lines.erase(std::unique(lines.begin(), lines.end(), sameNm), lines.end());
    return lines;
}

int TestSlideLayout::x(double nm) const
{
    const QRect& band = bands[0];
    const double t = (nm - kTestSlideNmLeft) / (kTestSlideNmRight - kTestSlideNmLeft);
    // kTestSlideNmLeft maps to the band's left pixel and kTestSlideNmRight to its right pixel,
    // left + width − 1. Wavelengths outside that range land outside the band. For example, a band
    // at left 114 that is 601 px wide puts the midpoint wavelength at 114 + 300 = 414.
    return band.left() + static_cast<int>(std::lround(t * (band.width() - 1)));
}

TestSlideLayout testSlideLayout(QSize size)
{
    TestSlideLayout layout;
    // The question takes about a fifth of the height: three lines of 12 pt text.
    const int questionHeight = std::max(60, size.height() / 5);
    layout.question = QRect(kMargin, kMargin, size.width() - 2 * kMargin, questionHeight);
    const int top = layout.question.bottom() + 1 + kBandGap;
    const int bottom = size.height() - kMargin - kScaleHeight;
    // Adding one gap before dividing leaves exactly three gaps between the four bands. For an 800
    // × 600 size: the question is 120 px high, so top = 142; bottom = 560; row = 430 / 4 = 107;
    // the bands are 95 px high at 142, 249, 356 and 463; and scaleTop = 557 + 3 = 560.
    const int row = (bottom - top + kBandGap) / 4;
    const int left = kMargin + kNumberColumn;
    const int width = size.width() - kMargin - left;
    for (int i = 0; i < 4; ++i)
        layout.bands[i] = QRect(left, top + i * row, width, row - kBandGap);
    layout.numbers = QRect(kMargin, top, kNumberColumn, bottom - top);
    layout.scaleTop = layout.bands[3].bottom() + 3;
    return layout;
}

PictureSource testSlide(int number)
{
    // Passes the design size and the requested pixel size to paintedAt, with paper as the
    // background, each time a picture is asked for.
    return PictureSource(kTestSlideSize, [number](QSize pixels) {
        return paintedAt(kTestSlideSize, pixels, kPaper, [number](QPainter& p) { paintTestSlide(p, number); });
    });
}

void paintTestSlide(QPainter& painter, int number)
{
    // Clamping before at() means any number selects a slide: 0 gives test 1 and 6 gives test 5.
    paintSlide(painter, testSlides().at(static_cast<std::size_t>(std::clamp(number, 1, kTestSlides) - 1)));
}

PictureSource slideArrows()
{
    // The two arrows mirror each other about x = 88 (4↔172, 22↔154, 44↔132), mid is half the 33 px
    // height, and the label fills the 88 px gap between the arrow shafts.
    constexpr QSize design(176, 33);
    return PictureSource(design, [design](QSize pixels) {
        return paintedAt(design, pixels, kPaper, [](QPainter& p) {
            p.setRenderHint(QPainter::Antialiasing);
            p.setPen(Qt::NoPen);
            p.setBrush(kInk);
            const double mid = 16.5;
            p.drawPolygon(QPolygonF{{4, mid}, {22, 4}, {22, 11}, {44, 11}, {44, 22}, {22, 22}, {22, 29}});
            p.drawPolygon(QPolygonF{{172, mid}, {154, 4}, {154, 11}, {132, 11}, {132, 22}, {154, 22}, {154, 29}});
            p.setPen(kInk);
            p.setFont(programFont(10));
            p.drawText(QRect(44, 0, 88, 33), Qt::AlignCenter, QCoreApplication::translate("Slides", "тест 1–5"));
        });
    });
}

}  // namespace resources
