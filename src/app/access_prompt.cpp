// SPDX-License-Identifier: GPL-3.0-or-later
// The password in front of the problem sets and the teacher's journal: the access number
// opens at once, otherwise today's weekday name, typed exactly as in the weekday table.
#include "app/main_window.h"
#include "app/main_window_texts.h"

#include "platform/model/conversions.h"
#include "platform/services.h"

#include <array>

namespace {

// The teacher's access number lives in the program's settings, so that it can be changed
// without a new build. 9 is no weekday number: a pupil who types today's number at the
// first prompt is still asked for the name.
const QString kAccessNumberKey = QStringLiteral("access/number");
constexpr int kDefaultAccessNumber = 9;

int accessNumber(Services& services)
{
    bool ok = false;
    const int number = services.setting(kAccessNumberKey).trimmed().toInt(&ok);
    return ok ? number : kDefaultAccessNumber;
}

}  // namespace

bool MainWindow::passAccessPrompt()
{
    using namespace main_window_texts;
    const int weekdayNumber = services().today().dayOfWeek();
    titleLabel->setCaption(num::toText(weekdayNumber));
    const QString weekdayName = QString::fromUtf8(kWeekdayNames.at(weekdayNumber - 1));
    const QString numberAnswer = services().inputBox(kNumberPrompt, kAccessTitle);
    if (num::textEqualsNumber(numberAnswer, accessNumber(services())))
        return true;
    const QString nameAnswer = services().inputBox(kNamePrompt, kAccessTitle);
    // Compared as shown, weekday number with its leading space included.
    const QString shownAnswer = num::Str(weekdayNumber) + nameAnswer;
    const QString expectedAnswer = num::Str(weekdayNumber) + weekdayName;
    titleLabel->setCaption(shownAnswer);
    return shownAnswer == expectedAnswer;
}

void MainWindow::askAccess(ProblemSet problemSet)
{
    if (passAccessPrompt()) {
        navigator().showProblemSet(problemSet);
        Hide();
    } else {
        navigator().hideProblemSet(problemSet);
        Show();
    }
}

// The journal opens over the main window, which stays where it is.
void MainWindow::openJournal()
{
    if (passAccessPrompt())
        navigator().showJournal();
}
