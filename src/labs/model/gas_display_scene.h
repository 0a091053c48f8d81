// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The picture of the gas spectra window: emission lines on the black lower half and
// absorption lines cut into the continuous spectrum above, each as wide as the
// collimator slit, and the laboratory marks that clicks leave. The scene keeps what is
// on show (the elements drawn since the last erase, the marks and how each is shown) and
// paints it whole every time; the colour of a line is the colour model's colour of its
// wavelength, dimmed to the line's brightness. x is the wavelength in nm (378..770), y
// runs from −200 at the top to 200 at the bottom.

#include "labs/model/spectra.h"
#include "optics/gas_lines.h"
#include "platform/model/picture_source.h"
#include "platform/model/scene.h"

#include <vector>

class GasDisplayScene final : public Scene {
public:
    GasDisplayScene();

    UserRect userRect() const override;
    QRgb background() const override { return kBlack; }
    void paint(QPainter& painter, const SceneView& view) const override;
    void releaseCache() const override { background_.releaseCache(); }

    // The pen width of the next lines, pixels (the slit in tenths of a millimetre).
    void setSlitWidth(int pixels) { slitWidth_ = pixels; }

    // One element's lines, in the order given: the emission line in its colour, dimmed to
    // the line's brightness, and unless left out a black absorption line. They stay on
    // show until the next erase.
    void drawElement(const std::vector<optics::GasLine>& lines, bool withAbsorption);
    // Every stored laboratory mark on show again, narrower than a fresh one.
    void redrawMarks();
    // The colour the picture shows at a user point.
    QRgb colourAt(double x, double y) const;
    // A laboratory mark at x in the given colour; false (nothing added) at the limit.
    bool addMark(double x, QRgb colour);
    void clearMarks() { marks_.clear(); }
    // Takes every line and mark off the picture; the background stays, the marks are kept.
    void erase();

    int markCount() const { return static_cast<int>(marks_.size()); }
    // The whole-nanometre wavelengths of the stored marks, first mark first.
    std::vector<float> markWavelengths() const;

    // What is on show, to tell whether a pass changed the picture.
    struct Drawn {
        const std::vector<optics::GasLine>* lines;
        int slitWidth;
        bool absorption;
        bool operator==(const Drawn&) const = default;
    };
    enum class MarkShown { Fresh, Redrawn, Erased };
    struct Mark {
        float x;
        QRgb colour;
        MarkShown shown;
        bool operator==(const Mark&) const = default;
    };
    struct Shown {
        std::vector<Drawn> drawn;
        std::vector<Mark> marks;
        bool operator==(const Shown&) const = default;
    };
    Shown shown() const { return {drawn_, marks_}; }

private:
    PictureSource background_;
    int slitWidth_ = 3;
    std::vector<Drawn> drawn_;
    std::vector<Mark> marks_;
};
