// SPDX-License-Identifier: GPL-3.0-or-later
// The texts the windows show only after a press or a click: problems and their constants,
// readouts, results, captions and records, composed from numbers. Each is set as Russian
// print sets it, numbers with a leading zero and a decimal comma.

#include "journal/model/record.h"
#include "labs/model/lab4.h"
#include "labs/model/lab6.h"
#include "labs/model/lab_results.h"
#include "labs/model/spectra.h"
#include "platform/model/conversions.h"
#include "problems/model/problem_set.h"
#include "problems/model/slide_tests.h"
#include "problems/problem_set_texts.h"
#include "support/interface_words.h"
#include "workbench/model/calculator.h"
#include "workbench/model/grating.h"

#include <gtest/gtest.h>

namespace {

void expectSetRight(const QString& text)
{
    const QStringList found = interface_words::misprints(text);
    EXPECT_TRUE(found.isEmpty()) << found.join(QStringLiteral("; ")).toStdString() << " in: " << text.toStdString();
}

// A number in a composed text must come out of the one formatting function; these values
// are the ones that once read ".562" or "1.49".
TEST(ComposedTexts, ReadoutsResultsAndRecords)
{
    num::setDecimalSeparator(QLatin1Char(','));
    lab4::Results rows{};
    lab4::storeMeasurement(rows, 0, 1.49, 50, 34);
    lab4::storeMeasurement(rows, 1, 1.47, 48, 33);
    QStringList texts = {
        workbench::stripReadoutText(562, QStringLiteral(" зелёный")),
        workbench::surfaceReadoutText(562),
        workbench::legText(137, 5, false),
        workbench::researchTaskText(2, 0.01),
        calc::resultText(0.562f),
        calc::listLine(1, 0.562f),
        lab6::slitWidthText(3),
        lab6::readoutText(562, QStringLiteral("зелёный")),
        spectra::slitCaption(3),
        spectra::readout(562, QStringLiteral("зелёный")),
        problems::markCaption(4, 1),
        problems::variantCaption(QStringLiteral("0,5")),
        slidetests::resultText(4, 1),
        lab_results::lab4(QStringLiteral("60"), QStringLiteral("50"), QStringLiteral("34"), 1.47, 0.05).details,
        lab_results::lab6({QStringLiteral("0,01"), QStringLiteral("1"), QStringLiteral("27,3"), QStringLiteral("500"),
                           QStringLiteral("0,546"), 0.546, true})
            .details,
    };
    for (const lab4::ChartBar& bar : lab4::chartBars(rows, 2))
        texts << bar.low << bar.high << bar.value;
    for (const lab6::ScaleLabel& label : lab6::scaleLabels(lab6::ScaleCase::C))
        texts << label.text;
    for (const QString& text : texts)
        expectSetRight(text);
}

TEST(ComposedTexts, ProblemsConstantsAndInstructions)
{
    for (const problems::ProblemBank* bank :
         {&problems::waveOpticsBank(), &problems::quantumBank(), &problems::refractionBank()}) {
        for (int variant : {1, 2})
            for (int problem = 1; problem <= problems::kProblems; ++problem)
                expectSetRight(QString::fromUtf8(problems::problemText(*bank, variant, problem)));
        for (const char* constants : bank->constantsTexts)
            expectSetRight(QString::fromUtf8(constants));
        expectSetRight(problem_set_texts::kLoadText.arg(QString::fromUtf8(bank->startCaption)));
        expectSetRight(problem_set_texts::kStartText.arg(QString::fromUtf8(bank->startCaption)));
    }
    expectSetRight(problem_set_texts::kHelpText);
    EXPECT_FALSE(problem_set_texts::kHelpText.toString().contains(QStringLiteral("без пробелов")));
}

}  // namespace
