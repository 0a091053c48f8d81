// SPDX-License-Identifier: GPL-3.0-or-later
// Every text of the workbench and the calculator fits its control at 96 dpi, in every
// language and at factors 0.8, 1 and 2: no caption is cut at an edge, no word runs past the
// side of its label or button.

#include "support/language_zoom.h"
#include "workbench/grating_calculator.h"
#include "workbench/workbench.h"

#include <QCheckBox>
#include <QFontMetrics>
#include <QStyle>
#include <QStyleOptionButton>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>

namespace {

// What does not fit in a label (also the caption label inside a button), or "".
QString overflow(const QLabel& label)
{
    const QString text = label.text();
    if (text.isEmpty() || !label.isVisibleTo(label.window()))
        return {};
    const QFontMetrics metrics(label.font());
    const QRect room = label.contentsRect();
    const QRect used = metrics.boundingRect(room, static_cast<int>(label.alignment()) | Qt::TextWordWrap, text);
    // A word that does not fit on a row is broken inside the word or runs over the side.
    for (const QString& word : text.split(QRegularExpression(QStringLiteral("[\\s\\x{200B}]+")), Qt::SkipEmptyParts))
        if (metrics.horizontalAdvance(word) > room.width() && !text.contains(QChar(0x200B)))
            return QStringLiteral("word '%1' wider than %2 px").arg(word).arg(room.width());
    if (used.height() > room.height())
        return QStringLiteral("%1 px of text in %2 px").arg(used.height()).arg(room.height());
    return {};
}

void expectAllFit(const QWidget& window)
{
    for (const QLabel* label : window.findChildren<QLabel*>()) {
        const QString name = label->objectName().isEmpty() ? label->parentWidget()->objectName() : label->objectName();
        EXPECT_EQ(overflow(*label), QString()) << name.toStdString() << ": " << label->text().toStdString();
    }
    // A check box's caption beside its indicator.
    for (const QCheckBox* box : window.findChildren<QCheckBox*>()) {
        QStyleOptionButton option;
        option.initFrom(box);
        const int indicator = box->style()->pixelMetric(QStyle::PM_IndicatorWidth, &option, box) +
                              box->style()->pixelMetric(QStyle::PM_CheckBoxLabelSpacing, &option, box);
        EXPECT_LE(indicator + QFontMetrics(box->font()).horizontalAdvance(box->text()), box->width())
            << box->objectName().toStdString() << ": " << box->text().toStdString();
    }
    for (const QLineEdit* box : window.findChildren<QLineEdit*>()) {
        const QFontMetrics metrics(box->font());
        EXPECT_LE(metrics.height(), box->contentsRect().height()) << box->objectName().toStdString();
    }
}

class WorkbenchTextsFit : public LanguageAndZoomTest {};

TEST_P(WorkbenchTextsFit, WorkbenchAndCalculator)
{
    Workbench& bench = forms->get<Workbench>();
    showZoomed(bench);
    expectAllFit(bench);
    GratingCalculator& calculator = forms->get<GratingCalculator>();
    showZoomed(calculator);
    expectAllFit(calculator);
}

INSTANTIATE_TEST_SUITE_P(EveryLanguageAndZoom, WorkbenchTextsFit, everyLanguageAndZoom(), languageAndZoomName);

}  // namespace
