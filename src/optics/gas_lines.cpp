#include "optics/gas_lines.h"

namespace optics {

const std::vector<GasElement>& gasElements()
{
    // Wavelengths rounded to whole nanometres for a school spectroscope scale.
    static const std::vector<GasElement> elements{
        {QStringLiteral("Na"), QStringLiteral("натрий"), 3, {588, 590}},
        {QStringLiteral("H"), QStringLiteral("водород"), 1, {656, 486, 434, 410, 397}},
        {QStringLiteral("He"), QStringLiteral("гелий"), 2, {740, 730, 575, 515, 505, 470, 430}},
        {QStringLiteral("Ar"), QStringLiteral("аргон"), 7, {705, 698, 575, 552, 470, 425, 420, 418, 414, 404}},
        {QStringLiteral("Mg"), QStringLiteral("магний"), 9, {625, 618, 580, 577, 545, 495, 490, 438, 408, 404}},
        {QStringLiteral("Hg"), QStringLiteral("ртуть"), 6, {672, 624, 612, 577, 575, 545, 495, 490, 438, 405, 410}},
        {QStringLiteral("Kr"), QStringLiteral("криптон"), 10, {762, 604, 582, 557, 570, 567, 460, 457, 442, 440, 430}},
        {QStringLiteral("Ne"), QStringLiteral("неон"), 5,
         {723, 718, 691, 651, 641, 638, 635, 625, 623, 613, 593, 590, 578, 543, 540, 535, 491, 488, 478, 458, 455}},
        {QStringLiteral("Ca"), QStringLiteral("кальций"), 8,
         {720, 646, 618, 615, 590, 560, 557, 535, 523, 490, 450, 448, 446, 444, 432, 425}},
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
