// SPDX-License-Identifier: GPL-3.0-or-later
#include "optics/gas_lines.h"

#include <QCoreApplication>
#include <algorithm>
#include <cmath>

namespace optics {

namespace {

constexpr Brightness F = Brightness::Faint;
constexpr Brightness M = Brightness::Medium;
constexpr Brightness B = Brightness::Bright;

}  // namespace

const std::vector<GasElement>& gasElements()
{
    // The strongest visible lines (380..760 nm) of each gas, air wavelengths from the NIST
    // Atomic Spectra Database, lines of the neutral atom except Mg 448 and Ca 393/397 (ions),
    // rounded to whole nanometres for a school spectroscope scale. Lines closer than a
    // nanometre share one entry. The brightness steps follow the relative intensities of
    // the same tables (for hydrogen, the Balmer decrement of a discharge). Drawn red to
    // violet, but the sodium doublet short wave first. doc/model.md lists the exact values.
    static const std::vector<GasElement> elements{
        {QStringLiteral("Na"), QStringLiteral(QT_TRANSLATE_NOOP("Gases", "натрий")), {{589, B}, {590, B}}},
        {QStringLiteral("H"), QStringLiteral(QT_TRANSLATE_NOOP("Gases", "водород")), {{656, B}, {486, B}, {434, M}, {410, F}, {397, F}}},
        {QStringLiteral("He"), QStringLiteral(QT_TRANSLATE_NOOP("Gases", "гелий")),
         {{728, F}, {707, B}, {668, M}, {588, B}, {502, M}, {492, F}, {471, F}, {447, B}, {403, F}, {389, B}}},
        {QStringLiteral("Ar"), QStringLiteral(QT_TRANSLATE_NOOP("Gases", "аргон")),
         {{751, B}, {750, B}, {738, B}, {727, F}, {715, F}, {707, B}, {697, B}, {603, F}, {561, F}, {556, F},
          {550, F}, {451, F}, {433, F}, {430, F}, {427, F}, {426, F}, {420, F}, {416, F}, {404, F}}},
        {QStringLiteral("Mg"), QStringLiteral(QT_TRANSLATE_NOOP("Gases", "магний")),
         {{553, M}, {518, B}, {517, B}, {470, M}, {448, B}, {384, B}, {383, B}}},
        {QStringLiteral("Hg"), QStringLiteral(QT_TRANSLATE_NOOP("Gases", "ртуть")),
         {{579, F}, {577, F}, {546, B}, {492, F}, {436, B}, {408, F}, {405, B}}},
        {QStringLiteral("Kr"), QStringLiteral(QT_TRANSLATE_NOOP("Gases", "криптон")),
         {{759, M}, {587, B}, {557, B}, {450, M}, {446, M}, {445, F}, {440, F}, {438, M}, {436, F}, {432, M},
          {427, M}}},
        {QStringLiteral("Ne"), QStringLiteral(QT_TRANSLATE_NOOP("Gases", "неон")),
         {{744, M}, {725, B}, {717, B}, {703, B}, {693, B}, {672, F}, {668, F}, {660, M}, {653, F}, {651, M},
          {640, M}, {638, M}, {633, M}, {630, M}, {627, M}, {622, M}, {616, M}, {614, M}, {610, M}, {607, M},
          {603, F}, {598, F}, {594, F}, {588, M}, {585, M}, {540, F}}},
        {QStringLiteral("Ca"), QStringLiteral(QT_TRANSLATE_NOOP("Gases", "кальций")),
         {{649, M}, {646, M}, {644, M}, {616, M}, {612, M}, {610, F}, {586, F}, {559, M}, {527, F}, {445, M},
          {443, M}, {430, M}, {428, M}, {423, B}, {397, B}, {393, B}}},
    };
    return elements;
}

QString GasElement::shownName() const { return QCoreApplication::translate("Gases", name.toUtf8().constData()); }

const GasElement* gasElement(const QString& symbol)
{
    for (const GasElement& e : gasElements())
        if (e.symbol == symbol)
            return &e;
    return nullptr;
}

double lineShare(const QColor& full, Brightness brightness)
{
    double share = 1.0;
    switch (brightness) {
    case Brightness::Faint: share = 0.35; break;
    case Brightness::Medium: share = 0.6; break;
    case Brightness::Bright: break;
    }
    const int brightest = std::max({full.red(), full.green(), full.blue()});
    if (brightest == 0)
        return share;
    return std::clamp(std::max(share, static_cast<double>(kFaintestChannel) / brightest), 0.0, 1.0);
}

QColor lineColour(const QColor& full, Brightness brightness)
{
    const double share = lineShare(full, brightness);
    auto dim = [share](int channel) { return static_cast<int>(std::lround(channel * share)); };
    return QColor(dim(full.red()), dim(full.green()), dim(full.blue()));
}

}  // namespace optics
