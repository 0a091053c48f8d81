// Form10: the full construction ("Пуск") with its result row, and the mouse ray.

#include "labs/lab4_texts.h"
#include "labs/lab4_window.h"
#include "platform/model/conversions.h"

#include <cmath>

void Form10::Command1_Click()
{
    Surface& s = Picture1->surface();
    s.Cls();
    comparisonReady = true;
    prismRunning = false;  // a running prism stops before its next frame
    Picture2->setVisible(false);
    s.setBackColor(kWhite);
    s.DrawWidth = 1;
    s.Scale(-100, -100, 100, 100);
    drawAxes();
    drawGlassAndWords();
    Label6->setCaption(lab4::text::kInMillimetres);
    drawTicks();
    s.DrawWidth = 2;

    circleRadius = num::Val(Text1->text());
    upperLeg = num::Val(Text2->text());
    lowerLeg = num::Val(Text3->text());
    if (circleRadius == 0 || upperLeg == 0 || lowerLeg == 0) {
        Text4->setText(lab4::text::kEnterData);
        return;
    }
    const auto upperDepth = lab4::legDepth(circleRadius, upperLeg);
    const auto lowerDepth = lab4::legDepth(circleRadius, lowerLeg);
    if (!upperDepth || !lowerDepth) {
        // A or C would lie outside the circle: the background only, and the reason.
        Label6->setCaption(lab4::text::kLegTooLong);
        return;
    }
    lowerLeg = lab4::oppositeLowerLeg(upperLeg, lowerLeg);
    upperY = -*upperDepth;
    lowerY = *lowerDepth;

    s.PSet(0, 0, kBlack);
    s.Circle(0, 0, circleRadius, kBlack);

    // A on the incident ray, its letter on a white dot (air).
    s.PSet(0, 0, lab4::kRay);
    s.LineStep(0, 0, upperLeg, upperY, lab4::kRay);
    s.PSet(s.CurrentX, s.CurrentY - 5, kWhite);
    s.Print(QStringLiteral("A"));
    drawRayWithLeg(upperLeg, upperY, lab4::kRay);
    s.PSet(s.CurrentX + 3, s.CurrentY - 5, kWhite);
    s.Print(QStringLiteral("E"));

    // C on the refracted ray, its letter on a grey dot (glass).
    s.PSet(0, 0, lab4::kRay);
    s.LineStep(0, 0, lowerLeg, lowerY, lab4::kRay);
    s.PSet(s.CurrentX - 2, s.CurrentY - 5, lab4::kGlass);
    s.Print(QStringLiteral("C"));
    drawRayWithLeg(lowerLeg, lowerY, lab4::kRay);
    s.PSet(s.CurrentX + 3, s.CurrentY - 5, lab4::kGlass);
    s.Print(QStringLiteral("D"));

    const auto n = lab4::refractiveIndex(upperLeg, lowerLeg);
    if (!n) {
        Text4->setText(lab4::text::kEnterData);
        return;
    }
    refractiveIndex = *n;
    showIndex(*n);
    const lab4::Stored stored = lab4::storeMeasurement(results, measureCount, *n, upperLeg, lowerLeg);
    measureCount = stored.measureCount;
    relativeError = stored.relativeError;
}

void Form10::Picture1_MouseDown(int /*button*/, double x, double y)
{
    Surface& s = Picture1->surface();
    if (x > 0)
        rayColour = lab4::kRightRay;
    else if (x < 0)
        rayColour = lab4::kLeftRay;
    s.PSet(0, 0, kBlack);
    s.LineStep(0, 0, x, y, rayColour);
    s.PSet(0, 0, kBlack);
    if (refractiveIndex == 0)
        refractiveIndex = 1.5;
    clickDistance = std::sqrt(x * x + y * y);
    const lab4::RayEnd end = lab4::secondRay(x, y, refractiveIndex);
    s.LineStep(0, 0, end.x, end.y, rayColour);
    Label6->setCaption(lab4::text::kRayIndex + num::Str(refractiveIndex));
    circleRadius = clickDistance;
    const lab4::RayTexts texts = lab4::rayTexts(x, y, end);
    Text1->setText(texts.radius);
    Text2->setText(texts.upperLeg);
    Text3->setText(texts.lowerLeg);
}
