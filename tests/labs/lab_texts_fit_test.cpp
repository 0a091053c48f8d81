// SPDX-License-Identifier: GPL-3.0-or-later
// Every text of the laboratory windows fits its control at 96 dpi, in every language and
// at factors 0.8, 1 and 2: nothing is cut off at an edge or runs out of its box.

#include "labs/gas_spectra_window.h"
#include "labs/grating_lab.h"
#include "labs/refraction_lab.h"
#include "support/controls_by_name.h"
#include "support/language_zoom.h"

#include <QCheckBox>
#include <QFontMetrics>
#include <QLabel>
#include <QStyle>
#include <QStyleOptionButton>
#include <climits>

namespace {

// The texts of a window that do not fit, with the room they need and have.
std::vector<std::string> overflowing(const QWidget& window)
{
    std::vector<std::string> found;
    for (const QLabel* label : window.findChildren<QLabel*>()) {
        if (label->text().isEmpty() || !label->isVisibleTo(&window))
            continue;
        // The room is the contents box narrowed by the label's indent, and only a positive indent
        // counts. Zero or a negative indent leaves the box as it is.
        const QRect room = label->contentsRect().adjusted(label->indent() > 0 ? label->indent() : 0, 0, 0, 0);
        const int flags = static_cast<int>(label->alignment()) | (label->wordWrap() ? Qt::TextWordWrap : 0);
        // The text is measured in a box as wide as the room and of unlimited height, so a
        // word-wrapping label reports the height its lines take. A label fails if it needs more
        // width or more height than it has.
        const QRect need = QFontMetrics(label->font()).boundingRect(QRect(0, 0, room.width(), INT_MAX), flags,
                                                                   label->text());
        if (need.width() > room.width() || need.height() > room.height())
            found.push_back(label->text().toStdString() + " needs " + std::to_string(need.width()) + "x" +
                            std::to_string(need.height()) + ", has " + std::to_string(room.width()) + "x" +
                            std::to_string(room.height()));
    }
    // A check box's text sits after the indicator and the gap beside it. The width it needs is
    // their sum plus the text's advance, and the height it needs is one font line. Only the text
    // is reported here, without sizes.
    for (const QCheckBox* box : window.findChildren<QCheckBox*>()) {
        QStyleOptionButton option;
        option.initFrom(box);
        const int indicator = box->style()->pixelMetric(QStyle::PM_IndicatorWidth, &option, box) +
                              box->style()->pixelMetric(QStyle::PM_CheckBoxLabelSpacing, &option, box);
        const QFontMetrics fm(box->font());
        if (indicator + fm.horizontalAdvance(box->text()) > box->width() || fm.height() > box->height())
            found.push_back(box->text().toStdString());
    }
    return found;
}

// With VOLNETIKA_SCREENSHOT_DIR set, each checked state is also saved for a look by eye.
void saveShot(QWidget& window, const char* name)
{
    // With the variable unset or empty, nothing is written and the test only checks.
    const QString dir = qEnvironmentVariable("VOLNETIKA_SCREENSHOT_DIR");
    if (!dir.isEmpty())
        window.grab().save(dir + QStringLiteral("/texts-") + QLatin1String(name) + QStringLiteral(".png"));
}

// Each test runs once per language and zoom parameter, through the suite instantiated at the end
// of the file.
class LabTextsFit : public LanguageAndZoomTest {};

TEST_P(LabTextsFit, RefractionLab)
{
    navigator->openRefractionLab({60.0, 50.0, 34.0});
    RefractionLab& lab = forms->get<RefractionLab>();
    showZoomed(lab);
    saveShot(lab, "refraction-lab");
    // Comparing with an empty list makes a failure print every overflowing text with its needed
    // and available size.
    EXPECT_EQ(overflowing(lab), std::vector<std::string>{});
    named<Button>(lab, "helpButton").click();
    saveShot(lab, "refraction-lab-help");
    EXPECT_EQ(overflowing(lab), std::vector<std::string>{});
    named<Button>(lab, "startButton").click();
    saveShot(lab, "refraction-lab-construction");
    EXPECT_EQ(overflowing(lab), std::vector<std::string>{});
    // The chart is reached by pressing the prism, then "Пуск", then the comparison, so the chart
    // has a stored row to show.
    named<Button>(lab, "prismButton").click();
    named<Button>(lab, "startButton").click();
    named<Button>(lab, "compareButton").click();
    saveShot(lab, "refraction-lab-chart");
    EXPECT_EQ(overflowing(lab), std::vector<std::string>{});
}

TEST_P(LabTextsFit, GratingLab)
{
    navigator->openGratingLab({0.01, 27.3, 500.0, 1.0});
    GratingLab& lab = forms->get<GratingLab>();
    showZoomed(lab);
    EXPECT_EQ(overflowing(lab), std::vector<std::string>{});
    // "helpButton" is pressed twice in a row, so the state left by a second press is checked as
    // well.
    for (const char* button : {"helpButton", "helpButton", "questionsButton", "clearButton", "startButton"}) {
        named<Button>(lab, button).click();
        saveShot(lab, button);
        // The button's name is added to the failure message, so the failing state can be told
        // apart in the loop.
        EXPECT_EQ(overflowing(lab), std::vector<std::string>{}) << button;
    }
}

TEST_P(LabTextsFit, GasSpectraWindow)
{
    // Each mode opens the window again and goes through the same sequence of presses and checks.
    for (const GasSpectraMode mode : {GasSpectraMode::Demonstration, GasSpectraMode::Laboratory}) {
        navigator->openGasSpectra(mode);
        GasSpectraWindow& window = forms->get<GasSpectraWindow>();
        showZoomed(window);
        EXPECT_EQ(overflowing(window), std::vector<std::string>{});
        named<Button>(window, "startButton").click();
        EXPECT_EQ(overflowing(window), std::vector<std::string>{});
        named<Button>(window, "clearButton").click();
        EXPECT_EQ(overflowing(window), std::vector<std::string>{});
        // A press on the spectrum picture at this point is the last state checked and the one
        // saved as a shot.
        emit named<PictureWidget>(window, "spectrumPicture").pressed(Qt::LeftButton, QPointF(589.6, -150));
        saveShot(window, mode == GasSpectraMode::Demonstration ? "gas-demo" : "gas-lab");
        EXPECT_EQ(overflowing(window), std::vector<std::string>{});
    }
}

// The suite is instantiated over every language and zoom pair, and each pair's name is made by
// languageAndZoomName.
INSTANTIATE_TEST_SUITE_P(EveryLanguageAndZoom, LabTextsFit, everyLanguageAndZoom(), languageAndZoomName);

}  // namespace
