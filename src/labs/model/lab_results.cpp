// SPDX-License-Identifier: GPL-3.0-or-later
#include "labs/model/lab_results.h"

#include "labs/model/lab_colours.h"
#include "labs/model/spectra.h"
#include "journal/model/journal_texts.h"
#include "optics/gas_lines.h"
#include "platform/model/conversions.h"

#include <QCoreApplication>
#include <QStringList>
#include <algorithm>
#include <cmath>

namespace lab_results {

namespace {

// The gases as symbols, in the order of the line table.
QString gasList(const std::vector<int>& boxes)
{
    QStringList symbols;
    // Symbols follow the table's order, not the order of `boxes`, and a box listed twice still
    // yields its symbol once.
    for (const optics::GasElement& e : optics::gasElements())
        if (std::find(boxes.begin(), boxes.end(), spectra::checkBoxOf(e)) != boxes.end())
            symbols << e.symbol;
    // An empty selection prints an em dash.
    return symbols.isEmpty() ? QStringLiteral("—") : symbols.join(QStringLiteral(", "));
}

QString verdict(bool right) { return right ? journal::text::kRight : journal::text::kWrong; }

std::vector<int> sortedGases(std::vector<int> boxes)
{
    // unique only removes adjacent repeats, so the sort must come first; after this, answers
    // compare equal whatever the order or repetition of the ticks.
    std::sort(boxes.begin(), boxes.end());
    boxes.erase(std::unique(boxes.begin(), boxes.end()), boxes.end());
    return boxes;
}

}  // namespace

journal::Result lab4(const QString& radius, const QString& upperLeg, const QString& lowerLeg, double n, double dn)
{
    journal::Result r;
    r.work = journal::Work::Lab4;
    r.details = QCoreApplication::translate("Journal", "R = %1 мм; AE = %2 мм; CD = %3 мм; n = %4; Δn = %5")
                    .arg(radius.trimmed(), upperLeg.trimmed(), lowerLeg.trimmed(), num::toText(n), num::toText(dn));
    return r;
}

journal::Result lab6(const Lab6Check& c)
{
    journal::Result r;
    r.work = journal::Work::Lab6;
    r.right = c.accepted;
    r.details = QCoreApplication::translate("Journal", "d = %1 мм; k = %2; b = %3 мм; a = %4 мм; λ ученика = %5 мкм; λ программы = %6 мкм")
                    .arg(c.period.trimmed(), c.order.trimmed(), c.coordinateB.trimmed(), c.distanceA.trimmed(),
                         c.pupilUm.trimmed(), num::toText(c.computedUm));
    return r;
}

bool markOnLine(double nm, const std::vector<int>& gasBoxes)
{
    for (const optics::GasElement& e : optics::gasElements()) {
        // Gases that are not ticked are skipped, so a mark near one of their lines does not count.
        if (std::find(gasBoxes.begin(), gasBoxes.end(), spectra::checkBoxOf(e)) == gasBoxes.end())
            continue;
        for (const optics::GasLine& line : e.lines)
            if (std::abs(nm - line.nm) <= kMarkToleranceNm)
                return true;
    }
    return false;
}

journal::Result lab7(const std::vector<int>& gasBoxes, const std::vector<float>& marksNm)
{
    journal::Result r;
    r.work = journal::Work::Lab7;
    QStringList marks;
    // Starting from false when there are no marks means an observation without marks is judged
    // wrong.
    bool allOnLines = !marksNm.empty();
    for (float nm : marksNm) {
        const bool onLine = markOnLine(nm, gasBoxes);
        allOnLines = allOnLines && onLine;
        marks << QCoreApplication::translate("Journal", "%1 нм%2 — %3")
                     .arg(num::toText(static_cast<int>(nm)), lab_colours::colourName(nm, QString()), verdict(onLine));
    }
    r.right = allOnLines;
    r.details = QCoreApplication::translate("Journal", "Газы: %1. Отмечены линии: %2").arg(gasList(gasBoxes), marks.join(QStringLiteral("; ")));
    return r;
}

std::vector<int> mixtureGases(int mixture)
{
    std::vector<int> gases;
    for (int box : spectra::mixtureCheckBoxes(mixture)) {
        // The mixture box is expanded into its gases; sortedGases then drops a gas that appears
        // both on its own and inside that box.
        if (box == spectra::kMixtureBox)
            gases.insert(gases.end(), std::begin(spectra::kMixtureBoxGases), std::end(spectra::kMixtureBoxGases));
        else
            gases.push_back(box);
    }
    return sortedGases(gases);
}

void MixtureAnswer::tick(int gasBox)
{
    // Ticks made before startAnswering are ignored, and the mixture box itself is never recorded,
    // only its gases.
    if (answering_ && gasBox != spectra::kMixtureBox)
        ticked_.push_back(gasBox);
}

journal::Result MixtureAnswer::result() const
{
    journal::Result r;
    r.work = journal::Work::GasMixture;
    const std::vector<int> mixture = mixtureGases(mixture_);
    const std::vector<int> answer = sortedGases(ticked_);
    // The answer is right only when both sorted, duplicate-free lists are equal: a missing gas or
    // an extra one makes it wrong.
    r.right = answer == mixture;
    r.details = QCoreApplication::translate("Journal", "Смесь: %1. Выбраны: %2").arg(gasList(mixture), gasList(answer));
    return r;
}

}  // namespace lab_results
