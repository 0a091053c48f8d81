// SPDX-License-Identifier: GPL-3.0-or-later
#include "optics/gas_lines.h"

namespace optics {

const std::vector<GasElement>& gasElements()
{
    // The strongest visible lines (380..760 nm) of each gas, air wavelengths from the NIST
    // Atomic Spectra Database, lines of the neutral atom except Mg 448 and Ca 393/397 (ions),
    // rounded to whole nanometres for a school spectroscope scale. Lines closer than a
    // nanometre share one entry. Drawn red to violet, but the sodium doublet short wave
    // first, so that a wide slit's 589 nm absorption line darkens the 590 nm line read after
    // it. doc/model.md lists the exact values.
    static const std::vector<GasElement> elements{
        {QStringLiteral("Na"), QStringLiteral("натрий"), {589, 590}},
        {QStringLiteral("H"), QStringLiteral("водород"), {656, 486, 434, 410, 397}},
        {QStringLiteral("He"), QStringLiteral("гелий"), {707, 668, 588, 502, 492, 471, 447, 403, 389}},
        {QStringLiteral("Ar"), QStringLiteral("аргон"),
         {751, 750, 738, 727, 715, 707, 697, 603, 561, 556, 550, 451, 433, 430, 427, 426, 420, 416, 404}},
        {QStringLiteral("Mg"), QStringLiteral("магний"), {553, 518, 517, 470, 448, 384, 383}},
        {QStringLiteral("Hg"), QStringLiteral("ртуть"), {579, 577, 546, 492, 436, 408, 405}},
        {QStringLiteral("Kr"), QStringLiteral("криптон"), {759, 587, 557, 450, 446, 445, 440, 438, 436, 432, 427}},
        {QStringLiteral("Ne"), QStringLiteral("неон"),
         {744, 725, 717, 703, 693, 668, 660, 653, 651, 640, 638, 633, 627, 622, 614, 607, 603, 594, 588, 585, 540}},
        {QStringLiteral("Ca"), QStringLiteral("кальций"),
         {649, 646, 644, 616, 612, 610, 586, 559, 527, 445, 443, 430, 428, 423, 397, 393}},
    };
    return elements;
}

const GasElement* gasElement(const QString& symbol)
{
    for (const GasElement& e : gasElements())
        if (e.symbol == symbol)
            return &e;
    return nullptr;
}

}  // namespace optics
