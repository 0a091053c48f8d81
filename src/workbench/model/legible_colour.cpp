/*
 * legibleOn compares a candidate with the background through contrastRatio. That function turns
 * each colour into a luminance by decoding its three sRGB channels through linear.
 */
#include "workbench/model/legible_colour.h"

#include <cmath>
#include <utility>

namespace workbench {

namespace {

constexpr double kMinimumContrast = 3.0;

double linear(int channel)
{
    const double c = channel / 255.0;
    // A channel of 128 gives 0.502, which decodes to about 0.216.
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

}  // namespace

double relativeLuminance(Colour c)
{
    return 0.2126 * linear(redOf(c)) + 0.7152 * linear(greenOf(c)) + 0.0722 * linear(blueOf(c));
}

double contrastRatio(Colour a, Colour b)
{
    double la = relativeLuminance(a);
    double lb = relativeLuminance(b);
    if (la < lb)
        std::swap(la, lb);
    return (la + 0.05) / (lb + 0.05);
}

Colour legibleOn(Colour background, Colour colour)
{
    if (colour >= 0 && contrastRatio(colour, background) >= kMinimumContrast)
        return colour;
    // When black and white contrast equally, black wins.
    return contrastRatio(kBlack, background) >= contrastRatio(kWhite, background) ? kBlack : kWhite;
}

}  // namespace workbench
