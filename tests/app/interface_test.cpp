// SPDX-License-Identifier: GPL-3.0-or-later
// The whole interface, window by window: Russian texts only, an accessible name on every
// control the keyboard reaches, and the film button that opens what the pupil chooses.

#include "support/every_window.h"
#include "support/interface_words.h"
#include "support/window_fixture.h"

#include <QAccessible>

namespace {

// Latin letters the lessons write: chemical elements, the names printed on keys, and the
// name of the file format the journal is saved in.
const QStringList kAllowedLatin = {"He",    "Na",    "Ne",  "Hg",  "Ar", "Ca", "Mg", "Kr",
                                   "Enter", "Shift", "Tab", "Esc", "CSV"};

class Interface : public WindowTest {};

TEST_F(Interface, NoEnglishWordInAnyWindow)
{
    for (Form* window : every_window::create(*forms))
        for (const auto& t : interface_words::shownTexts(window))
            EXPECT_TRUE(interface_words::englishWords(t.text, kAllowedLatin).isEmpty())
                << window->windowTitle().toStdString() << " / " << t.where.toStdString() << ": "
                << t.text.toStdString();
}

TEST_F(Interface, EveryControlTheKeyboardReachesHasAName)
{
    for (Form* window : every_window::create(*forms)) {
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
    every_window::create(*forms);
    Form& home = forms->get<every_window::Home>();
    CommandButton* film = nullptr;
    for (auto* b : home.findChildren<CommandButton*>())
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
