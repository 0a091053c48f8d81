// SPDX-License-Identifier: GPL-3.0-or-later
// The teacher's window with a journal server set: the teacher's own login is asked in the
// window, kept only in the journal's memory, and asked again when the server did not take it.
// The server here is a port nobody listens on; tests/journal/journal_server_test.cpp reads a
// real one.
#include "journal/journal_window.h"
#include "journal/model/journal.h"
#include "journal/model/server_texts.h"
#include "journal/server_login_dialog.h"
#include "support/window_fixture.h"

#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTableView>
#include <QTest>

namespace {

class JournalServerWindowTest : public WindowTest {
protected:
    JournalServerWindowTest()
    {
        services.setSetting(QStringLiteral("journal/server"), QStringLiteral("127.0.0.1"));
        services.setSetting(QStringLiteral("journal/server_port"), QStringLiteral("1"));
        services.setSetting(QStringLiteral("journal/server_user"), QStringLiteral("class_pc"));
        services.setSetting(QStringLiteral("journal/server_password"), QStringLiteral("pupils-password"));
    }
    JournalWindow& open()
    {
        navigator->showJournal();
        return forms->get<JournalWindow>(services);
    }
    static void waitUntilRead(JournalWindow& w) { ASSERT_TRUE(QTest::qWaitFor([&w] { return !w.loading(); }, 20000)); }
    static ServerLoginDialog* loginDialog(JournalWindow& w)
    {
        auto* dialog = w.findChild<ServerLoginDialog*>();
        return dialog && dialog->isVisible() ? dialog : nullptr;
    }
    static QStringList problems(JournalWindow& w)
    {
        QStringList lines;
        const auto* list = w.findChild<QListWidget*>(QStringLiteral("problemsList"));
        for (int i = 0; i < list->count(); ++i)
            lines << list->item(i)->text();
        return lines;
    }
};

}  // namespace

TEST_F(JournalServerWindowTest, AsksTheTeachersLoginAndKeepsItOnlyUntilTheServerRefuses)
{
    ASSERT_EQ(services.journal().record({journal::Work::Lab4, QStringLiteral("Аня"), 5, std::nullopt, {}}),
              journal::Recorded::Written);
    JournalWindow& w = open();
    ServerLoginDialog* dialog = loginDialog(w);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->windowModality(), Qt::WindowModal);
    auto* user = dialog->findChild<QLineEdit*>(QStringLiteral("userBox"));
    auto* password = dialog->findChild<QLineEdit*>(QStringLiteral("passwordBox"));
    auto* signIn = dialog->findChild<QPushButton*>(QStringLiteral("signInButton"));
    EXPECT_EQ(password->echoMode(), QLineEdit::Password);
    EXPECT_FALSE(signIn->isEnabled()) << "no name given yet";
    // This computer's file is read while the dialog waits.
    waitUntilRead(w);
    EXPECT_EQ(w.findChild<QTableView*>(QStringLiteral("recordsView"))->model()->rowCount(), 1);

    QTest::keyClicks(user, QStringLiteral("ivanova"));
    QTest::keyClicks(password, QStringLiteral("teachers secret"));
    signIn->click();
    EXPECT_EQ(services.journal().teacherLogin().user, QStringLiteral("ivanova"));
    EXPECT_EQ(services.journal().teacherLogin().password, QStringLiteral("teachers secret"));
    ASSERT_TRUE(w.loading()) << "signing in reads again";
    waitUntilRead(w);
    // Nobody listens there: the server is named with the reason, and the login is forgotten.
    const journal::ServerAddress& server = services.journal().place().server;
    const QStringList lines = problems(w);
    ASSERT_EQ(lines.size(), 1);
    EXPECT_TRUE(lines[0].contains(server.name())) << lines[0].toStdString();
    EXPECT_TRUE(services.journal().teacherLogin().empty());

    // "Обновить" asks again; a refusal reads without the server and says so.
    w.findChild<QPushButton*>(QStringLiteral("refreshButton"))->click();
    dialog = loginDialog(w);
    ASSERT_NE(dialog, nullptr);
    dialog->reject();
    waitUntilRead(w);
    ASSERT_EQ(problems(w).size(), 1);
    EXPECT_TRUE(problems(w)[0].contains(journal::text::kNoTeacherLogin)) << problems(w)[0].toStdString();
    EXPECT_TRUE(services.journal().teacherLogin().empty());
}

// The server wins over a shared folder, and the pupils' login comes from the settings,
// never from what the teacher typed.
TEST_F(JournalServerWindowTest, TheServerReplacesTheSharedFolder)
{
    services.setSetting(QStringLiteral("journal/folder"), QStringLiteral("/srv/class/journal"));
    const journal::JournalPlace& place = services.journal().place();
    EXPECT_FALSE(place.shared());
    EXPECT_TRUE(place.sends());
    EXPECT_EQ(place.server.pupils.user, QStringLiteral("class_pc"));
    EXPECT_EQ(place.server.port, 1);
}
