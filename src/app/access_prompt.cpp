// SPDX-License-Identifier: GPL-3.0-or-later
// The password in front of the problem sets and the teacher's journal: the access number
// opens at once, otherwise today's weekday name, typed exactly as in the weekday table. A
// pupil finds either soon enough: it keeps the problem sets for the lesson, and the journal
// asks the teacher's own password after it.
#include "app/main_window.h"
#include "app/main_window_texts.h"
#include "platform/model/conversions.h"
#include "platform/services.h"

#include <array>
#include <optional>
#include <utility>

namespace {

// The teacher's access number lives in the program's settings, so that it can be changed
// without a new build. 9 is no weekday number: a pupil who types today's number at the
// first prompt is still asked for the name.
const QString kAccessNumberKey = QStringLiteral("access/number");
constexpr int kDefaultAccessNumber = 9;

// The number as the teacher set it: one digit 0 to 9; nullopt for anything else ("-1",
// "10", "4.0"), which must not open the problem sets to whoever types it.
std::optional<int> accessDigit(const QString& setting)
{
    if (setting.size() != 1 || setting[0] < QLatin1Char('0') || setting[0] > QLatin1Char('9'))
        return std::nullopt;
    return setting[0].digitValue();
}

}  // namespace

int MainWindow::accessNumber()
{
    const QString setting = services().setting(kAccessNumberKey).trimmed();
    if (setting.isEmpty())
        return kDefaultAccessNumber;
    if (const std::optional<int> digit = accessDigit(setting))
        return *digit;
    if (!std::exchange(accessNumberRefused_, true))
        qWarning("volnetika: the access number \"%s\" is not one digit 0-9; %d applies", qPrintable(setting),
                 kDefaultAccessNumber);
    return kDefaultAccessNumber;
}

bool MainWindow::passAccessPrompt()
{
    using namespace main_window_texts;
    const int weekdayNumber = services().today().dayOfWeek();
    titleLabel->setCaption(num::toText(weekdayNumber));
    const QString weekdayName = kWeekdayNames.at(weekdayNumber - 1);
    const QString numberAnswer = services().inputBox(kNumberPrompt, kAccessTitle);
    if (num::textEqualsNumber(numberAnswer, accessNumber()))
        return true;
    const QString nameAnswer = services().inputBox(kNamePrompt, kAccessTitle);
    // Compared as shown, after the weekday number.
    const QString shownAnswer = num::toText(weekdayNumber) + QLatin1Char(' ') + nameAnswer;
    const QString expectedAnswer = num::toText(weekdayNumber) + QLatin1Char(' ') + weekdayName;
    titleLabel->setCaption(shownAnswer);
    return shownAnswer == expectedAnswer;
}

void MainWindow::askAccess(ProblemSet problemSet)
{
    if (passAccessPrompt()) {
        navigator().showProblemSet(problemSet);
        hide();
    } else {
        navigator().hideProblemSet(problemSet);
        showInFront();
    }
}

// The journal opens over the main window, which stays where it is, once the teacher's
// password is given as well.
void MainWindow::openJournal()
{
    if (passAccessPrompt())
        navigator().showJournalBehindPassword(this);
}
