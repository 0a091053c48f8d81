// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The picture of the gas spectra window: emission lines on the black lower half and
// absorption lines cut into the continuous spectrum above, each as wide as the
// collimator slit, and the laboratory marks that clicks leave. The colour of a line is
// read from the background picture, never from lines drawn over it, so every line keeps
// its colour. x is the wavelength in nm (378..770), y runs from −200 at the top to 200 at
// the bottom.

#include "labs/model/spectra.h"
#include "optics/gas_lines.h"
#include "platform/model/surface.h"

#include <array>
#include <vector>

class GasDisplayScene {
public:
    explicit GasDisplayScene(Surface& picture) : s_(picture) {}

    // The picture's coordinates.
    void load();
    // The pen width of the next lines, pixels (the slit in tenths of a millimetre).
    void setSlitWidth(int pixels) { slitWidth_ = pixels; }

    // One element's lines, in the order given: the emission line in the colour of the
    // background picture under it, dimmed to the line's brightness, and unless left out a
    // black absorption line.
    void drawElement(const std::vector<optics::GasLine>& lines, bool withAbsorption);
    // Every stored laboratory mark again, narrower than a fresh one.
    void redrawMarks();
    // The colour under a click.
    QRgb colourAt(double x, double y) const { return s_.colourAt(x, y); }
    // A laboratory mark at x in the given colour; false (nothing drawn) at the limit.
    bool addMark(double x, QRgb colour);
    void clearMarks() { markCount_ = 0; }
    // Erases every line and mark; the background picture stays.
    void erase() { s_.clear(); }

    int markCount() const { return markCount_; }
    // The whole-nanometre wavelengths of the stored marks, first mark first.
    std::vector<float> markWavelengths() const;

private:
    // A vertical line pen-width pixels wide centred on the column of x.
    void verticalLine(double x, double y1, double y2, QRgb c);

    Surface& s_;
    int slitWidth_ = 3;
    int markCount_ = 0;
    std::array<float, spectra::kMaxMarks> markX_{};
    std::array<QRgb, spectra::kMaxMarks> markColour_{};
};
