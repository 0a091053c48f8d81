// SPDX-License-Identifier: GPL-3.0-or-later
// The language of the interface: which one is chosen, that every window, dialog and slide
// speaks it and nothing of the other, that Qt's own dialogs and the numbers follow it, and
// that Russian comes back exactly.

#include "platform/model/conversions.h"
#include "platform/qt_services.h"
#include "platform/translations.h"
#include "resources/slides.h"
#include "resources/slides_kit.h"
#include "resources/test_slides.h"
#include "support/interface_words.h"
#include "support/text_probe.h"
#include "support/window_fixture.h"
#include "support/window_tour.h"

#include <QAbstractItemView>
#include <QFile>
#include <QPainter>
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

// Latin words a Russian physics lesson writes: element symbols, unit and quantity symbols,
// the names printed on keys, the journal's file format and the program pupils save
// screenshots with. Single letters (d, k, n, λ…) are never taken for words.
const QStringList kLatinInRussian = {"He", "Na", "Ne", "Hg", "Ar", "Ca", "Mg", "Kr", "Li", "Cu", "max",
                                     "Enter", "Shift", "Tab", "Esc", "CSV", "Paint"};

// The words of a text that belong to the other script than the language's.
QStringList otherScript(const QString& code, const QString& text)
{
    if (code == QLatin1String("ru"))
        return interface_words::englishWords(text, kLatinInRussian);
    QStringList found;
    static const QRegularExpression word(QStringLiteral("\\S*[\\x{0400}-\\x{04FF}]\\S*"));
    for (auto it = word.globalMatch(text); it.hasNext();)
        found << it.next().captured();
    return found;
}

// What a step of the tour shows: its widgets' texts and what its pictures paint. The rows of
// a table of records are what pupils and their computers wrote, in their language: not the
// interface's texts (its header is).
QList<interface_words::Text> textsOf(QWidget& shown)
{
    QList<interface_words::Text> texts = interface_words::shownTexts(&shown);
    QList<QRect> records;
    for (const QAbstractItemView* table : shown.findChildren<QAbstractItemView*>())
        if (table->isVisibleTo(&shown))
            records << QRect(table->viewport()->mapTo(&shown, QPoint(0, 0)), table->viewport()->size());
    TextProbe probe(shown.size());
    shown.render(&probe);
    for (const TextProbe::Text& t : probe.texts()) {
        const bool record = std::any_of(records.begin(), records.end(),
                                        [&t](const QRect& r) { return r.contains(t.box.center().toPoint()); });
        if (!record)
            texts << interface_words::Text{QStringLiteral("painted"), t.text};
    }
    return texts;
}

// Every slide and test slide, as painted in the language installed.
QList<interface_words::Text> slideTexts()
{
    QList<interface_words::Text> texts;
    for (int k = 1; k <= resources::kSlideCount; ++k) {
        TextProbe probe(resources::slides::kSlideSize);
        resources::slides::Page page(probe);
        resources::drawSlide(k, page);
        page.finish();
        for (const TextProbe::Text& t : probe.texts())
            texts << interface_words::Text{QStringLiteral("slide %1").arg(k), t.text};
    }
    for (int k = 1; k <= resources::kTestSlides; ++k) {
        TextProbe probe(resources::kTestSlideSize);
        QPainter painter(&probe);
        resources::paintTestSlide(painter, k);
        painter.end();
        for (const TextProbe::Text& t : probe.texts())
            texts << interface_words::Text{QStringLiteral("test slide %1").arg(k), t.text};
    }
    return texts;
}

// The whole interface in one language, made after the language is installed as at a start.
class EveryLanguage : public WindowTest, public ::testing::WithParamInterface<const char*> {
protected:
    EveryLanguage()
    {
        language::install(code);
        services.setDecimalSeparator(QLocale(code).decimalPoint().front());
        restartWindows();  // windows take their texts when they are made
    }
    ~EveryLanguage() override
    {
        forms.reset();
        language::install(QStringLiteral("ru"));
    }
    const QString code = QString::fromLatin1(GetParam());
};

TEST_P(EveryLanguage, NoWindowDialogOrSlideShowsTheOtherScript)
{
    int steps = 0;
    window_tour::Tour(*forms, services, *navigator, [&](QWidget& shown, const QString& step) {
        ++steps;
        for (const auto& t : textsOf(shown))
            EXPECT_EQ(otherScript(code, t.text), QStringList())
                << step.toStdString() << " / " << t.where.toStdString() << ": " << t.text.toStdString();
    }).walk();
    EXPECT_GT(steps, 40) << "the tour reached every window";
    for (const auto& t : slideTexts())
        EXPECT_EQ(otherScript(code, t.text), QStringList()) << t.where.toStdString() << ": " << t.text.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Tour, EveryLanguage, ::testing::Values("ru", "en"));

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
