// Form9's working half: the check of the pupil's wavelength, clearing, the help and
// task texts and the control questions.

#include "labs/lab6_texts.h"
#include "labs/lab6_window.h"
#include "labs/model/lab6.h"
#include "platform/model/conversions.h"
#include "resources/grating_spectrum.h"

namespace {

// Rows of the spectrum in its user coordinates (y runs −200 at the top to 200 at the bottom).
constexpr double kColourRowY = -100;        // in the colours above the white scale
constexpr double kAbsorptionFromY = -40;    // the black line runs from here up to the top
constexpr double kAbsorptionLength = -160;
constexpr double kEmissionFromY = 0;        // the coloured line runs from here down to the bottom
constexpr double kEmissionLength = 200;

}  // namespace

void Form9::Command3_Click() { check(lab6::text::kStartMessageA, lab6::text::kResetMessageA); }

void Form9::Text4_KeyDown(int keyCode)
{
    readoutOn = false;
    if (keyCode == 13)
        check(lab6::text::kStartMessageB, lab6::text::kResetMessageB);
}

void Form9::check(const QString& startMessage, const QString& resetMessage)
{
    readoutOn = false;
    computedUm = 1;
    Picture1->setVisible(true);
    Label8->setCaption(startMessage);
    slitWidth = HScroll1->value();
    showSlitWidth();

    // A finished check is still shown, or there is nothing to check: ask for a new value.
    if (Text4->text().isEmpty() || !Text5->text().isEmpty()) {
        Text4->setText(QString());
        Text5->setText(QString());
        Label8->setCaption(resetMessage);
        Label7->setCaption(lab6::comparisonSign(computedUm, pupilNm));
        return;
    }

    distanceA = num::Val(Text2->text());
    coordinateB = num::Val(Text1->text());
    gratingPeriod = num::Val(Text3->text());
    spectrumOrder = num::Val(Text6->text());
    pupilNm = num::Val(Text4->text()) * 1000;
    const std::optional<double> nm = lab6::computedNm(gratingPeriod, coordinateB, spectrumOrder, distanceA);
    if (!nm) {
        // Without k or a there is no wavelength to show, draw or compare.
        Text5->setText(lab6::text::kNeedOrderAndDistance);
        Label7->setCaption(QString());
        return;
    }
    computedNm = *nm;
    computedUm = computedNm / 1000;
    Surface& spectrum = Picture1->surface();
    lineColour = spectrum.Point(pupilNm, kColourRowY);

    // Both lines are as wide as the collimator slit.
    spectrum.DrawWidth = slitWidth;
    if (lab6::accepted(pupilNm, computedUm)) {
        Text5->setText(num::Str(computedUm) + lab6::text::kMicrometres);
        spectrum.PSet(computedNm, kAbsorptionFromY, kBlack);
        spectrum.LineStep(0, 0, 0, kAbsorptionLength, kBlack);
    } else {
        Text5->setText(lab6::text::kCloser);
    }
    // A value off the spectrum has no colour to show.
    const bool onSpectrum = pupilNm >= resources::kGratingNmLeft && pupilNm <= resources::kGratingNmRight;
    if (onSpectrum && lineColour != kNoColour) {
        spectrum.PSet(pupilNm, kEmissionFromY, lineColour);
        spectrum.LineStep(0, 0, 0, kEmissionLength, lineColour);
    }
    spectrum.DrawWidth = 1;
    Label7->setCaption(lab6::comparisonSign(computedUm, pupilNm));
}

void Form9::Command2_Click()
{
    Picture1->surface().Cls();
    readoutOn = false;
    Text5->setText(QString());
    Text4->setText(QString());
    showPanel(lab6::text::kClearMessage, 12);
}

void Form9::Command1_Click()
{
    readoutOn = false;
    const bool toHelp = Command1->caption() == lab6::text::kTask;
    Command1->setCaption(toHelp ? lab6::text::kHelp : lab6::text::kTask);
    const auto& lines = toHelp ? lab6::text::kHelpLines : lab6::text::kTaskLines;
    for (std::size_t i = 0; i < lines.size(); ++i)
        panelLines[1 + i] = lines[i];
    showPanel(panelLines[1] + panelLines[2] + panelLines[3] + panelLines[4], toHelp ? 11 : 12);
}

void Form9::Command5_Click()
{
    readoutOn = false;
    for (std::size_t i = 0; i < lab6::text::kQuestions.size(); ++i)
        panelLines[5 + i] = lab6::text::kQuestions[i];
    showPanel(panelLines[5] + panelLines[6] + panelLines[7], 12);
}

// The message panel as a plain text: black on white at the given size.
void Form9::showPanel(const QString& caption, double points)
{
    Label8->setForeColor(kBlack);
    Label8->setBackColor(kWhite);
    setFontPoints(Label8, points);
    Label8->setCaption(caption);
}
