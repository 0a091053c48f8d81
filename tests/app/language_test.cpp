// SPDX-License-Identifier: GPL-3.0-or-later
// The language of the interface: which one is chosen, that every window speaks it and
// nothing of the other, that Qt's own dialogs and the numbers follow it, and that Russian
// comes back exactly.

#include "platform/model/conversions.h"
#include "platform/qt_services.h"
#include "platform/translations.h"
#include "support/every_window.h"
#include "support/interface_words.h"
#include "support/window_fixture.h"

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

namespace {

TEST(LanguageChoice, OptionThenSettingThenSystemThenRussian)
{
    const struct {
        const char* option;
        const char* setting;
        QStringList system;
        const char* chosen;
    } cases[] = {
        {"", "", {}, "ru"},                                  // no locale at all
        {"", "", {"C"}, "ru"},                               // C.UTF-8
        {"", "", {"de-DE", "de"}, "ru"},                     // a locale without a catalogue
        {"", "", {"en-US", "en"}, "en"},                     // LANG=en_US.UTF-8
        {"", "", {"ru-RU", "ru"}, "ru"},
        {"", "", {"de-DE", "en-GB"}, "en"},                  // the first system language with a catalogue
        {"", "ru", {"en-US"}, "ru"},                         // the teacher's setting wins over the system
        {"", " EN ", {"ru-RU"}, "en"},                       // written loosely
        {"", "fr", {"en-US"}, "en"},                         // a setting without a catalogue counts as none
        {"en", "ru", {"ru-RU"}, "en"},                       // --lang wins over everything
        {"ru", "en", {"en-US"}, "ru"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(language::choose(QString::fromUtf8(c.option), QString::fromUtf8(c.setting), c.system),
                  QString::fromLatin1(c.chosen))
            << c.option << " / " << c.setting << " / " << c.system.join(QLatin1Char(',')).toStdString();
}

TEST(LanguageChoice, TheMachineWideSettingWins)
{
    QTemporaryDir dir;
    const auto write = [&dir](const char* name, const char* value) {
        QFile file(dir.filePath(QString::fromLatin1(name)));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QByteArray("[ui]\nlanguage=") + value + "\n");
        return file.fileName();
    };
    QtServices services({write("machine.conf", "en"), write("user.conf", "ru")});
    EXPECT_EQ(services.setting(QStringLiteral("ui/language")), QStringLiteral("en"));
}

TEST(LanguageChoice, OnlyLanguagesWithACatalogueInstall)
{
    EXPECT_FALSE(language::install(QStringLiteral("xx")));
    EXPECT_EQ(language::current(), QStringLiteral("ru"));
}

// Cyrillic letters: none may show in an English window.
const QRegularExpression kCyrillic(QStringLiteral("[\\x{0400}-\\x{04FF}]"));

class English : public WindowTest {
protected:
    English()
    {
        language::install(QStringLiteral("en"));
        services.setDecimalSeparator(QLatin1Char('.'));
        restartWindows();  // windows take their texts when they are made
    }
    ~English() override
    {
        forms.reset();
        language::install(QStringLiteral("ru"));
    }
};

TEST_F(English, NoWindowShowsARussianText)
{
    for (Window* window : every_window::create(*forms, services)) {
        window->showInFront();
        for (const auto& t : interface_words::shownTexts(window))
            EXPECT_FALSE(t.text.contains(kCyrillic))
                << window->metaObject()->className() << " / " << t.where.toStdString() << ": " << t.text.toStdString();
        window->hide();
    }
}

TEST_F(English, TitlesQtDialogsAndNumbersAreEnglish)
{
    EXPECT_EQ(forms->get<MainWindow>().windowTitle(), QStringLiteral("Spectra"));
    EXPECT_EQ(forms->get<Workbench>().windowTitle(), QStringLiteral("Research"));
    // Qt's own buttons (the input box, the file dialog) take Qt's catalogue of the language.
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Cancel"));
    EXPECT_EQ(num::toText(0.562), QStringLiteral("0.562"));
    EXPECT_DOUBLE_EQ(num::typedNumber(QStringLiteral("0,02")), 0.02);  // both read in both
}

TEST(LanguageSwitch, RussianComesBackExactly)
{
    language::install(QStringLiteral("en"));
    EXPECT_EQ(QCoreApplication::translate("MainWindow", "Выход"), QStringLiteral("Exit"));
    language::install(QStringLiteral("ru"));
    EXPECT_EQ(QCoreApplication::translate("MainWindow", "Выход"), QStringLiteral("Выход"));
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Отмена"));
    EXPECT_EQ(QLocale().decimalPoint(), QStringLiteral(","));
}

}  // namespace
