// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The picture of Lab 4: the construction that measures n of glass relative to air, the
// rays a click draws, and the chart that compares the stored measurements. The scene
// keeps the construction's values, the results table and what is on show (the page, the
// circle, the rays with their legs, the mouse rays, the chart's bars), and paints it whole
// every time; the window only passes it what the pupil typed or clicked and shows what it
// returns.
//
// Construction coordinates are millimetres, (−100, −100)-(100, 100), y downwards: the
// glass surface is y = 0, the normal x = 0, air above, glass below. The chart is drawn
// in (0, 0)-(5, 40): x the value of n, y downwards in bar units.

#include "labs/model/lab4.h"
#include "labs/model/lab4_texts.h"
#include "platform/model/scene.h"

#include <optional>
#include <vector>

class RefractionScene final : public Scene {
public:
    UserRect userRect() const override;
    QRgb background() const override { return kWhite; }
    void paint(QPainter& painter, const SceneView& view) const override;

    // The window's first showing: an empty picture, an empty table.
    void load();

    // The circle step (Enter on the radius): the background with glass, the circle.
    void circleStep(double radius);
    // The incident-ray step: false when the leg does not fit the stored circle.
    bool incidentStep(double upperLeg);
    struct TwoRays {
        bool legTooLong = false;
        std::optional<double> n;  // the index, when it could be computed
    };
    // The two-ray step: both rays with their legs over the current picture.
    TwoRays twoRayStep(double upperLeg, double lowerLeg);
    // Nothing stored yet for the radius or one of the legs.
    bool missingInput() const;

    enum class Outcome { MissingInput, LegTooLong, Built };
    struct Built {
        Outcome outcome = Outcome::MissingInput;
        double n = 0;
        double dn = 0;  // its absolute error, as stored in the results table
    };
    // "Пуск": the whole construction with its letters; a built one is stored as a row.
    Built build(double radius, double upperLeg, double lowerLeg);

    struct MouseRay {
        double n = 0;          // the index the second ray was drawn for
        lab4::RayTexts texts;  // what goes into the three input boxes
    };
    // A ray from O to the clicked point and its refracted or reflected ray.
    MouseRay mouseRay(double x, double y);
    // The prism's last colour is also the colour a click on the normal keeps.
    void keepRayColour(QRgb c) { rayColour_ = c; }

    // Clearing: an empty table, the axes and ticks without glass, n back to 1.5.
    void clear();
    // The prism takes the picture over: no chart, and the next measurement is row 2.
    void handOverToPrism();
    // The chart of the stored rows and their mean, once after each "Пуск".
    void drawChart();

    double refractiveIndex() const { return refractiveIndex_; }
    int measureCount() const { return measureCount_; }
    const lab4::Results& results() const { return results_; }
    double relativeError() const { return relativeError_; }
    bool comparisonReady() const { return comparisonReady_; }
    QRgb rayColour() const { return rayColour_; }

private:
    enum class Page { Blank, Construction, Chart };
    // A ray from O through (leg, y) and on beyond it, with the leg back to the normal.
    struct RayWithLeg {
        double leg, y;
        int width;
    };
    // A click's ray from O to (x, y) and its second ray from O to `end`.
    struct ClickRay {
        double x, y;
        lab4::RayEnd end;
        QRgb colour;
        int width;
    };
    // The construction page afresh: axes, ticks, the glass and its words when asked.
    void newPage(bool withGlass);
    void paintConstruction(QPainter& p, const SceneView& v) const;
    void paintLettered(QPainter& p, const SceneView& v) const;
    void paintChart(QPainter& p, const SceneView& v) const;

    // What is on show.
    Page page_ = Page::Blank;
    bool glass_ = false;
    int penWidth_ = 1;
    std::optional<double> circle_;  // radius of the circle drawn
    bool lettered_ = false;         // the whole construction of "Пуск"
    std::vector<RayWithLeg> rays_;
    std::vector<ClickRay> clickRays_;
    std::vector<lab4::ChartBar> chart_;

    // The construction's values and the results.
    double circleRadius_ = 0;
    double upperLeg_ = 0;  // x of A
    double lowerLeg_ = 0;  // x of C, of opposite sign to the upper leg
    double upperY_ = 0;    // y of A (negative: air)
    double lowerY_ = 0;    // y of C (positive: glass)
    double refractiveIndex_ = 0;
    int measureCount_ = 0;
    lab4::Results results_{};
    double relativeError_ = 0;
    bool comparisonReady_ = false;
    QRgb rayColour_ = kBlack;
};
