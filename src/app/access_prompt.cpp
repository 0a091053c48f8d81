// The password in front of the problem sets: the access number opens at once,
// otherwise today's weekday name, typed exactly as in the table below.
#include "app/main_window.h"

#include "platform/model/conversions.h"
#include "platform/services.h"

#include <array>

namespace {

// Monday = 1 ... Sunday = 7, as QDate::dayOfWeek counts.
constexpr std::array<const char*, 7> kWeekdayNames{
    "понедельник", "вторник", "среда", "четверг", "пятница", "суббота", "воскресенье",
};

const QString kTitle = QStringLiteral("Введите пароль");
const QString kNumberPrompt = QStringLiteral("№ дня недели?");
const QString kNamePrompt = QStringLiteral("название дня недели?");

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

void Form3::askAccess(ProblemSet problemSet)
{
    weekdayNumber = services().today().dayOfWeek();
    Label1->setCaption(num::toText(weekdayNumber));
    weekdayName = QString::fromUtf8(kWeekdayNames.at(weekdayNumber - 1));
    numberAnswer = services().inputBox(kNumberPrompt, kTitle);
    if (num::textEqualsNumber(numberAnswer, accessNumber(services()))) {
        navigator().showProblemSet(problemSet);
        Hide();
        return;
    }
    nameAnswer = services().inputBox(kNamePrompt, kTitle);
    shownAnswer = num::Str(weekdayNumber) + nameAnswer;
    expectedAnswer = num::Str(weekdayNumber) + weekdayName;
    Label1->setCaption(shownAnswer);
    if (shownAnswer == expectedAnswer) {
        navigator().showProblemSet(problemSet);
        Hide();
    } else {
        navigator().hideProblemSet(problemSet);
        Show();
    }
}
