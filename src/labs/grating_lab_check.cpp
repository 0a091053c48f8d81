// SPDX-License-Identifier: GPL-3.0-or-later
// The grating lab's working half: the check of the pupil's wavelength, clearing, the
// help and task texts and the control questions.

#include "labs/grating_lab.h"

#include "labs/grating_lab_texts.h"
#include "labs/model/lab6.h"
#include "labs/model/lab_results.h"
#include "labs/text_fit.h"
#include "platform/result_recorder.h"
#include "platform/services.h"
#include "platform/model/conversions.h"

namespace {

constexpr double kHelpPoints = 11;
constexpr double kPanelPoints = 12;

}  // namespace

void GratingLab::startCheck() { check(lab6::text::kStartMessageA, lab6::text::kResetMessageA); }

void GratingLab::onWavelengthKeyPressed(int key)
{
    readoutOn_ = false;
    if (isEnterKey(key))
        check(lab6::text::kStartMessageB, lab6::text::kResetMessageB);
}

void GratingLab::check(const QString& startMessage, const QString& resetMessage)
{
    readoutOn_ = false;
    computedUm_ = 1;
    spectrumPicture->setVisible(true);
    messagePanel->setCaption(startMessage);
    slitWidth_ = slitBar->value();
    showSlitWidth();

    // A finished check is still shown, or there is nothing to check: ask for a new value.
    if (wavelengthBox->text().isEmpty() || !computedBox->text().isEmpty()) {
        wavelengthBox->setText(QString());
        computedBox->setText(QString());
        messagePanel->setCaption(resetMessage);
        comparisonSign->setCaption(lab6::comparisonSign(computedUm_, pupilNm_));
        return;
    }

    const double distanceA = num::typedNumber(distanceBox->text());
    const double coordinateB = num::typedNumber(coordinateBBox->text());
    const double gratingPeriod = num::typedNumber(periodBox->text());
    const double spectrumOrder = num::typedNumber(orderBox->text());
    pupilNm_ = num::typedNumber(wavelengthBox->text()) * 1000;
    const std::optional<double> nm = lab6::computedNm(gratingPeriod, coordinateB, spectrumOrder, distanceA);
    if (!nm) {
        // Without k or a there is no wavelength to show, draw or compare.
        computedBox->setText(lab6::text::kNeedOrderAndDistance);
        comparisonSign->setCaption(QString());
        return;
    }
    computedUm_ = *nm / 1000;
    const bool accepted = lab6::accepted(pupilNm_, *nm);
    computedBox->setText(accepted ? lab6::text::kComputedMicrometres.arg(num::toText(computedUm_)) : lab6::text::kCloser);
    drawCheckLines(*nm, accepted);
    comparisonSign->setCaption(lab6::comparisonSign(computedUm_, pupilNm_));
    workPass_.keepFor(QStringList{QString::number(gratingPeriod), QString::number(spectrumOrder),
                                     QString::number(coordinateB), QString::number(distanceA)}
                             .join(u'|'));
    workPass_.record(services().recorder(),
                        lab_results::lab6({periodBox->text(), orderBox->text(), coordinateBBox->text(),
                                           distanceBox->text(), wavelengthBox->text(), computedUm_, accepted}),
                        PupilName::AskedOncePerRun);
}

// The program's value as a black absorption line when the pupil's is accepted, the
// pupil's value as an emission line in the colour of the spectrum picture there (never
// of a line drawn over it); both as wide as the collimator slit.
void GratingLab::drawCheckLines(double nm, bool accepted)
{
    if (accepted)
        spectrum_.addLine({nm, lab6::kSpectrumTop, lab6::kAbsorptionFromY, slitWidth_, kBlack});
    // A value off the spectrum has no colour to show.
    if (const QRgb lineColour = lab6::spectrumColour(pupilNm_); isColour(lineColour))
        spectrum_.addLine({pupilNm_, lab6::kEmissionFromY, lab6::kSpectrumBottom, slitWidth_, lineColour});
    spectrumPicture->update();
}

void GratingLab::clear()
{
    spectrum_.clear();
    spectrumPicture->update();
    readoutOn_ = false;
    computedBox->setText(QString());
    wavelengthBox->setText(QString());
    showPanel(lab6::text::kClearMessage, kPanelPoints);
}

void GratingLab::toggleHelp()
{
    readoutOn_ = false;
    const bool toHelp = showsTask_;
    showsTask_ = !toHelp;
    helpButton->setCaption(toHelp ? lab6::text::kHelp : lab6::text::kTask);
    showPanel(toHelp ? lab6::text::kHelpLines : lab6::text::kTaskLines, toHelp ? kHelpPoints : kPanelPoints);
}

void GratingLab::showQuestions()
{
    readoutOn_ = false;
    showPanel(lab6::text::kQuestions, kPanelPoints);
}

// The message panel as a plain text: black on white at the given size, or a little
// smaller where the text would not fit the panel.
void GratingLab::showPanel(const QString& caption, double points)
{
    messagePanel->setTextColor(kBlack);
    messagePanel->setBackgroundColor(kWhite);
    messagePanel->setCaption(caption);
    fitFontPoints(*this, *messagePanel, points);
}
