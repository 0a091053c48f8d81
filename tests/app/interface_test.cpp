// SPDX-License-Identifier: GPL-3.0-or-later
// The whole interface, window by window: Russian texts only, set as Russian print sets them,
// with numbers as pupils write them; an accessible name of its own on every window and on
// every control the keyboard reaches; and the film button that opens what the pupil chooses.

#include "support/every_window.h"
#include "support/interface_words.h"
#include "support/window_fixture.h"

#include <QAccessible>
#include <QSet>

namespace {

// Latin letters the lessons write: chemical elements, the names printed on keys, and the
// name of the file format the journal is saved in.
const QStringList kAllowedLatin = {"He",    "Na",    "Ne",  "Hg",  "Ar", "Ca", "Mg", "Kr",
                                   "Enter", "Shift", "Tab", "Esc", "CSV"};

class Interface : public WindowTest {};

TEST_F(Interface, NoEnglishWordInAnyWindow)
{
    for (Window* window : every_window::create(*forms, services))
        for (const auto& t : interface_words::shownTexts(window))
            EXPECT_TRUE(interface_words::englishWords(t.text, kAllowedLatin).isEmpty())
                << window->windowTitle().toStdString() << " / " << t.where.toStdString() << ": "
                << t.text.toStdString();
}

// Every text a pupil reads in every window as it opens, checked against the misprints.
TEST_F(Interface, EveryTextIsSetAsRussianPrintSetsIt)
{
    for (Window* window : every_window::create(*forms, services)) {
        window->showInFront();
        for (const auto& t : interface_words::shownTexts(window)) {
            const QStringList found = interface_words::misprints(t.text);
            EXPECT_TRUE(found.isEmpty()) << found.join(QStringLiteral("; ")).toStdString() << " in "
                                         << window->windowTitle().toStdString() << " / " << t.where.toStdString()
                                         << ": " << t.text.toStdString();
        }
        window->hide();
    }
}

// A screen reader tells the windows apart by their titles and the controls of a window by
// their names: no two may say the same.
TEST_F(Interface, EveryWindowAndControlHasANameOfItsOwn)
{
    QSet<QString> titles;
    for (Window* window : every_window::create(*forms, services)) {
        EXPECT_FALSE(titles.contains(window->windowTitle())) << window->windowTitle().toStdString();
        titles.insert(window->windowTitle());
        window->showInFront();
        window->hide();
        QSet<QString> names;
        for (QWidget* control : window->tabStops()) {
            const QString name = QAccessible::queryAccessibleInterface(control)->text(QAccessible::Name);
            EXPECT_FALSE(names.contains(name)) << window->windowTitle().toStdString() << ": two controls named «"
                                               << name.toStdString() << "», one of them "
                                               << interface_words::describe(control).toStdString();
            names.insert(name);
        }
    }
}

TEST_F(Interface, EveryControlTheKeyboardReachesHasAName)
{
    for (Window* window : every_window::create(*forms, services)) {
        // Unnamed boxes take their names from their labels on the first show.
        window->showInFront();
        window->hide();
        for (QWidget* control : window->tabStops()) {
            QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(control);
            ASSERT_NE(iface, nullptr);
            EXPECT_FALSE(iface->text(QAccessible::Name).trimmed().isEmpty())
                << window->windowTitle().toStdString() << " / " << interface_words::describe(control).toStdString()
                << " at " << control->x() << "," << control->y();
        }
    }
}

TEST_F(Interface, TheFilmButtonOpensTheChosenFileWithTheDesktop)
{
    every_window::create(*forms, services);
    Window& home = forms->get<every_window::Home>();
    Button* film = nullptr;
    for (auto* b : home.findChildren<Button*>())
        if (b->caption() == QStringLiteral("Фильм и слайды"))
            film = b;
    ASSERT_NE(film, nullptr);
    const QString chosen = QStringLiteral("/home/ученик/Видео/Интерференция.mp4");
    services.scriptChosenFiles({chosen});
    film->click();
    runQueuedCalls();
    EXPECT_EQ(services.fileDialogs, 1);
    EXPECT_EQ(services.openedDocuments, QStringList{chosen});
    film->click();  // cancelled: nothing is opened
    runQueuedCalls();
    EXPECT_EQ(services.fileDialogs, 2);
    EXPECT_EQ(services.openedDocuments.size(), 1);
}

}  // namespace
