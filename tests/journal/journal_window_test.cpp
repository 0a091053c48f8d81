// SPDX-License-Identifier: GPL-3.0-or-later
// The teacher's window "Журнал результатов", driven as the teacher does: behind the
// password of the main window, its filters, the summary, CSV, print and delete.
#include "app/main_window.h"
#include "app/teacher_password_dialog.h"
#include "journal/journal_window.h"
#include "journal/journal_window_texts.h"
#include "journal/model/journal_file.h"
#include "journal/model/journal.h"
#include "journal/model/journal_reader.h"
#include "journal/model/journal_texts.h"
#include "journal/model/teacher_key.h"
#include "journal_test_support.h"
#include "platform/model/conversions.h"
#include "app/program_services.h"
#include "support/controls_by_name.h"
#include "support/escaped_dialogs.h"
#include "support/temporary_data_home.h"
#include "support/window_fixture.h"

#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QDateEdit>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QTableView>
#include <QTest>
#include <QTemporaryDir>
#include <functional>

using journal::Work;

namespace {

// Fixture for the journal window, built on WindowTest: the shared services, the window registry
// and the navigator come from there, and the records below go through services.journal(), so the
// window reads what the test wrote.
class JournalWindowTest : public WindowTest {
protected:
    JournalWindowTest()
    {
        // The summary prints averages with this separator, so the expected text reads "4,5" rather
        // than "4.5".
        num::setDecimalSeparator(QLatin1Char(','));
        // Records in a shared folder are sealed to the teacher, whose key this journal holds.
        services.useTeacherKey();
    }

    // Every record gets the same details text. The ASSERT sits in a void helper, so a failed write
    // ends only this helper and the test goes on with fewer rows than it expects.
    void record(const QString& pupil, Work work, std::optional<int> mark, std::optional<bool> right = std::nullopt)
    {
        ASSERT_EQ(services.journal().record({work, pupil, mark, right, QStringLiteral("подробности")}), journal::Recorded::Written);
    }
    // Opens the window the way the main window does, then waits for the reading threads to finish,
    // so rows(), summary() and the problems list already show the files.
    JournalWindow& open()
    {
        navigator->showJournal();
        JournalWindow& w = forms->get<JournalWindow>(services);
        waitUntilRead(w);
        return w;
    }
    // The files are read (and records deleted) on threads of the journal's; the window takes
    // what they did as its timer fires.
    static void waitUntilRead(JournalWindow& w)
    {
        // Both flags must be false. After a delete the table is only compared once the window has
        // also taken in the reading that follows it. The 20 s limit covers the held-file tests,
        // where a read or delete waits on a lock before it gives up.
        ASSERT_TRUE(QTest::qWaitFor([&w] { return !w.deleting() && !w.loading(); }, 20000));
    }
    template <class T>
    T& control(JournalWindow& w, const char* name)
    {
        // Controls are found by objectName, so renaming one in the window breaks these tests.
        T* found = w.findChild<T*>(QString::fromLatin1(name));
        // Throws rather than returning null, so a missing control ends the test with its name
        // instead of a null dereference.
        if (!found)
            throw std::runtime_error(std::string("no control ") + name);
        return *found;
    }
    // Counts the rows of the view's model, which are the rows left after the filters, not the
    // records in the files.
    int rows(JournalWindow& w) { return control<QTableView>(w, "recordsView").model()->rowCount(); }
    QString summary(JournalWindow& w) { return control<QLabel>(w, "summaryLabel").text(); }
    // Presses a button whose dialog opens right after the click returns.
    void press(JournalWindow& w, const char* button)
    {
        control<QPushButton>(w, button).click();
        // One pass of events runs the dialog queued by the click, which takes the answer scripted
        // in services beforehand.
        QCoreApplication::processEvents();
    }
    // Three pupils, four records. On WaveOptics the marks 4 and 5 give the summary's average of
    // 4,5. On Lab6 one right and one wrong give "1 из 2". The name starting with "=" tests CSV
    // escaping.
    void fillClass()
    {
        record(QStringLiteral("Иванов Иван"), Work::WaveOptics, 4);
        record(QStringLiteral("Петрова Анна"), Work::WaveOptics, 5);
        record(QStringLiteral("Петрова Анна"), Work::Lab6, std::nullopt, true);
        record(QStringLiteral("=Сидоров"), Work::Lab6, std::nullopt, false);
    }
    // Holds the CSV, the PDF and the shared folders planted by the tests.
    QTemporaryDir files;
};

}  // namespace

TEST_F(JournalWindowTest, TheJournalButtonOpensItOnlyBehindTheAccessNumberAndTheTeachersPassword)
{
    MainWindow& home = forms->get<MainWindow>();
    home.showInFront();
    Button& button = named<Button>(home, "journalButton");
    EXPECT_EQ(button.caption(), QStringLiteral("Журнал"));
    const auto journalShown = [this] { return forms->exists<JournalWindow>() && forms->get<JournalWindow>(services).isVisible(); };
    // The first try answers the prompt with "1" and then "нет", and the journal stays closed.
    services.scriptInput({QStringLiteral("1"), QStringLiteral("нет")});
    button.click();
    runQueuedCalls();  // the prompt opens right after the press
    EXPECT_FALSE(journalShown());
    // The access number, and no teacher's password set: the window says how to set one.
    services.scriptInput({QStringLiteral("9")});
    button.click();
    runQueuedCalls();
    EXPECT_FALSE(journalShown());
    ASSERT_EQ(services.messages.size(), 1);
    EXPECT_TRUE(services.messages[0].contains(QStringLiteral("volnetika --set-teacher-password")));

    // Credentials for a fresh key, protected by the password. The three settings store its hash
    // and the two keys, which makes the password dialog appear after the access number.
    const std::optional<journal::TeacherCredentials> stored =
        journal::TeacherKey::generate()->protect(QStringLiteral("пароль учителя").toUtf8());
    ASSERT_TRUE(stored);
    services.setSetting(journal::kTeacherPasswordKey, stored->passwordHash);
    services.setSetting(journal::kTeacherPublicKey, stored->publicKey);
    services.setSetting(journal::kTeacherSecretKey, stored->secretKey);
    // The access number, as a pupil finds it, is not enough any more.
    services.scriptInput({QStringLiteral("9")});
    button.click();
    runQueuedCalls();
    auto* dialog = home.findChild<TeacherPasswordDialog*>();
    ASSERT_TRUE(dialog);
    EXPECT_TRUE(dialog->isVisible());
    auto* field = dialog->findChild<QLineEdit*>(QStringLiteral("passwordField"));
    QTest::keyClicks(field, QStringLiteral("9"));
    QTest::keyClick(field, Qt::Key_Return);
    EXPECT_FALSE(journalShown());
    // A wrong password disables the field. The services' clock is then moved on one second before
    // the right password goes in.
    EXPECT_FALSE(field->isEnabled());
    services.advance(1.0);
    field->insert(QStringLiteral("пароль учителя"));  // Qt's key helpers take ASCII only
    QTest::keyClick(field, Qt::Key_Return);
    ASSERT_TRUE(forms->exists<JournalWindow>());
    EXPECT_TRUE(forms->get<JournalWindow>(services).isVisible());
    EXPECT_EQ(forms->get<JournalWindow>(services).windowTitle(), QStringLiteral("Журнал результатов"));
    EXPECT_TRUE(home.isVisible());
    // Still only the earlier message: the password path adds none.
    EXPECT_EQ(services.messages.size(), 1);
}

TEST_F(JournalWindowTest, FiltersNarrowTheTableAndTheSummaryFollows)
{
    fillClass();
    JournalWindow& w = open();
    EXPECT_EQ(rows(w), 4);
    // The "from" date starts at 9 Dec 2026, and the records carry that day, so all four show.
    EXPECT_EQ(control<QDateEdit>(w, "fromDate").date(), QDate(2026, 12, 9));
    EXPECT_EQ(summary(w), QStringLiteral("Записей: 4. Средняя оценка: Задачи: волновая оптика — 4,5. "
                                         "Верно: Лабораторная работа № 6 — 1 из 2."));
    // "петров" in lower case matches both of Петрова Анна's records: the name filter ignores case.
    control<QLineEdit>(w, "nameBox").setText(QStringLiteral("петров"));
    EXPECT_EQ(rows(w), 2);
    auto& work = control<QComboBox>(w, "workBox");
    work.setCurrentIndex(work.findData(journal::workKey(Work::Lab6)));
    EXPECT_EQ(rows(w), 1);
    // With one work chosen, the summary keeps only that work's line: no average appears, since
    // Lab6 has no marks.
    EXPECT_EQ(summary(w), QStringLiteral("Записей: 1. Верно: Лабораторная работа № 6 — 1 из 1."));
    // A day after the records, nothing is left, and the summary shrinks to the count.
    control<QDateEdit>(w, "fromDate").setDate(QDate(2026, 12, 10));
    EXPECT_EQ(rows(w), 0);
    EXPECT_EQ(summary(w), QStringLiteral("Записей: 0."));
}

TEST_F(JournalWindowTest, SavesTheShownRowsAsCsvAndPrintsThemToPdf)
{
    fillClass();
    JournalWindow& w = open();
    control<QLineEdit>(w, "nameBox").setText(QStringLiteral("Сидоров"));
    const QString csv = QDir(files.path()).filePath(QStringLiteral("журнал.csv"));
    services.scriptSavePaths({csv});
    press(w, "csvButton");
    const QByteArray saved = journal_test::bytes(csv);
    // The file begins with the UTF-8 byte order mark, and mid(3) skips those three bytes before
    // the lines are split on CRLF.
    ASSERT_TRUE(saved.startsWith("\xEF\xBB\xBF"));
    const QStringList lines = QString::fromUtf8(saved.mid(3)).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 2);  // the header and the one row shown
    // Cells are separated by ";", and a cell starting with "=" gets a leading apostrophe.
    EXPECT_TRUE(lines[1].contains(QStringLiteral(";'=Сидоров;"))) << lines[1].toStdString();

    const QString pdf = QDir(files.path()).filePath(QStringLiteral("журнал.pdf"));
    services.scriptPrintToPdf({pdf});
    press(w, "printButton");
    EXPECT_EQ(services.printDialogs, 1);
    EXPECT_TRUE(journal_test::bytes(pdf).startsWith("%PDF-"));
    EXPECT_TRUE(services.messages.isEmpty());

    // No PDF path is scripted this time, so the print dialog counts as cancelled and no message
    // appears.
    press(w, "printButton");  // cancelled: nothing printed, nothing said
    EXPECT_EQ(services.printDialogs, 2);
    EXPECT_TRUE(services.messages.isEmpty());
}

TEST_F(JournalWindowTest, DeletesTheSelectedRecordsOnlyAfterYes)
{
    fillClass();
    JournalWindow& w = open();
    // With no row selected, Delete only tells the teacher, without asking.
    press(w, "deleteButton");  // nothing selected
    EXPECT_EQ(services.messages.size(), 1);
    EXPECT_TRUE(services.questions.isEmpty());

    auto& view = control<QTableView>(w, "recordsView");
    view.selectRow(0);
    const QString first = view.model()->index(0, 1).data().toString();
    // The first answer is "no" and keeps all four rows. The second is "yes".
    services.scriptConfirmations({false, true});
    press(w, "deleteButton");
    EXPECT_EQ(services.questions.size(), 1);
    EXPECT_EQ(rows(w), 4);
    press(w, "deleteButton");
    waitUntilRead(w);
    EXPECT_EQ(rows(w), 3);
    const auto left = journal::readJournal(services.journal().place()).records;
    ASSERT_EQ(left.size(), 3u);
    // Row 0 is whichever record the view sorts first. Петрова Анна has two records, so if she was
    // in row 0, one of hers is left; any other pupil's count drops to 0.
    EXPECT_EQ(std::count_if(left.begin(), left.end(), [&](const journal::Record& r) { return r.pupil == first; }),
              first == QStringLiteral("Петрова Анна") ? 1 : 0);
}

// The deletion waits for a held file on a thread of its own: the window answers meanwhile,
// "Удалить…" waits, and the file that kept the record is named once it gave up.
TEST_F(JournalWindowTest, DeletingWaitsForAHeldFileBesideTheWindowAndSaysItFailed)
{
    fillClass();
    JournalWindow& w = open();
    control<QTableView>(w, "recordsView").selectRow(0);
    services.scriptConfirmations({true});
    auto& deleteButton = control<QPushButton>(w, "deleteButton");
    {
        // An EXCLUSIVE lock on the local file blocks reading as well as writing, so the deletion
        // can only wait and fail.
        const journal_test::HeldLock lock(services.journal().place().localFile, "EXCLUSIVE");
        ASSERT_TRUE(lock.held());
        press(w, "deleteButton");
        EXPECT_TRUE(w.deleting());
        EXPECT_FALSE(deleteButton.isEnabled());
        // The filter still works during the deletion, which shows the window keeps answering while
        // the deleting thread waits.
        control<QLineEdit>(w, "nameBox").setText(QStringLiteral("петров"));
        EXPECT_EQ(rows(w), 2);
        // The wait runs while the lock is still held, so the deletion gives up on its own rather
        // than succeeding once the lock goes.
        ASSERT_TRUE(QTest::qWaitFor([&w] { return !w.deleting(); }, 20000));
    }
    waitUntilRead(w);
    EXPECT_TRUE(deleteButton.isEnabled());
    ASSERT_EQ(services.messages.size(), 1);
    EXPECT_TRUE(services.messages[0].startsWith(QStringLiteral("Не удалось удалить записи из файла ")))
        << services.messages[0].toStdString();
    // The failed deletion removed nothing: all four records are still in the files.
    EXPECT_EQ(journal::readJournal(services.journal().place()).records.size(), 4u);
}

TEST_F(JournalWindowTest, AFileThatCannotBeReadIsNamedWithTheReason)
{
    const QString shared = QDir(files.path()).filePath(QStringLiteral("класс"));
    ASSERT_TRUE(QDir().mkpath(shared));
    // 512 bytes of one repeated value, without the journal's header, so reading reports
    // kNotAJournal.
    journal_test::writeBytes(QDir(shared).filePath(QStringLiteral("pc-7.sqlite")), QByteArray(512, '\x07'));
    // This setting points the journal at the shared folder.
    services.setSetting(QStringLiteral("journal/folder"), shared);
    record(QStringLiteral("Аня"), Work::Lab4, std::nullopt);
    JournalWindow& w = open();
    EXPECT_EQ(rows(w), 1);
    auto& problems = control<QListWidget>(w, "problemsList");
    EXPECT_FALSE(problems.isHidden());
    ASSERT_EQ(problems.count(), 1);
    EXPECT_TRUE(problems.item(0)->text().startsWith(
        journal_window_texts::kUnreadFile.arg(QStringLiteral("pc-7.sqlite"), journal::text::kNotAJournal.toString())))
        << problems.item(0)->text().toStdString();
    // The window copied this computer's record into the folder before reading it.
    EXPECT_TRUE(QFileInfo::exists(QDir(shared).filePath(QStringLiteral("test-pc.sqlite"))));
}

TEST_F(JournalWindowTest, UnreadEntriesArePlainTextsInAListThatScrollsHoweverManyThereAre)
{
    const QString shared = QDir(files.path()).filePath(QStringLiteral("класс"));
    constexpr int kJunk = 300;
    // Folders named like journal files: each of them counts as one unread entry, 300 in all, plus
    // the markup file.
    for (int i = 0; i < kJunk; ++i)
        ASSERT_TRUE(QDir().mkpath(QDir(shared).filePath(QStringLiteral("junk-%1.sqlite").arg(i))));
    // A name that a label would take for markup, hiding what follows it.
    const QString markup = QStringLiteral("0<b>x<!--.sqlite");
    journal_test::writeBytes(QDir(shared).filePath(markup), QByteArray(512, '\x07'));
    services.setSetting(QStringLiteral("journal/folder"), shared);
    record(QStringLiteral("Аня"), Work::Lab4, std::nullopt);
    JournalWindow& w = open();
    EXPECT_EQ(rows(w), 1);
    auto& problems = control<QListWidget>(w, "problemsList");
    ASSERT_EQ(problems.count(), kJunk + 1);
    const QList<QListWidgetItem*> found =
        problems.findItems(QStringLiteral("Не прочитан файл ") + markup + QStringLiteral(": "), Qt::MatchStartsWith);
    EXPECT_EQ(found.size(), 1);
    // The list keeps its few lines and scrolls; the window keeps its size.
    EXPECT_LT(problems.height(), 200);
    // The scroll range is only set once the layout has run, hence the wait rather than a direct
    // check.
    EXPECT_TRUE(QTest::qWaitFor([&problems] { return problems.verticalScrollBar()->maximum() > 0; }, 2000));
    EXPECT_LT(w.minimumSizeHint().height(), 1000);
    EXPECT_LT(w.height(), 1000);
}

TEST_F(JournalWindowTest, AHeldFileNeverHoldsTheWindowAndDoubtfulRecordsAreMarked)
{
    const QString shared = QDir(files.path()).filePath(QStringLiteral("класс"));
    ASSERT_TRUE(QDir().mkpath(shared));
    services.setSetting(QStringLiteral("journal/folder"), shared);
    record(QStringLiteral("Аня"), Work::WaveOptics, 3);
    const journal::Record genuine = journal::readJournal(services.journal().place()).records.at(0);
    // A classmate's file with Аня's id and a better mark, and a file another program holds.
    journal::Record forged = genuine;
    // Same uid as the genuine record, different mark: the reader cannot tell which one is right.
    forged.mark = 5;
    {
        journal::JournalFile pupils(QDir(shared).filePath(QStringLiteral("pc-2.sqlite")), journal::JournalFile::Mode::WriteShared);
        ASSERT_TRUE(pupils.open() && pupils.insert({forged}, false));
        journal::JournalFile held(QDir(shared).filePath(QStringLiteral("pc-9.sqlite")), journal::JournalFile::Mode::WriteShared);
        ASSERT_TRUE(held.open() && held.insert({journal_test::record(QStringLiteral("Яна"), Work::Lab4, 4)}, false));
    }
    const journal_test::HeldLock lock(QDir(shared).filePath(QStringLiteral("pc-9.sqlite")), "EXCLUSIVE");
    ASSERT_TRUE(lock.held());

    navigator->showJournal();
    JournalWindow& w = forms->get<JournalWindow>(services);
    // Waiting for the held file takes a second; the window was back at once, and is shown.
    EXPECT_TRUE(w.loading());
    EXPECT_TRUE(w.isVisible());
    waitUntilRead(w);
    auto& problems = control<QListWidget>(w, "problemsList");
    EXPECT_EQ(problems.findItems(journal_window_texts::kUnreadFile.arg(QStringLiteral("pc-9.sqlite"), journal::text::kBusy.toString()),
                                 Qt::MatchStartsWith).size(), 1);
    // Both Аня's records are shown, in red, with the reason; neither is preferred.
    auto& view = control<QTableView>(w, "recordsView");
    ASSERT_EQ(rows(w), 2);
    for (int row = 0; row < 2; ++row) {
        // Both copies are coloured, and their tooltip gives the repeated id as the reason.
        const QModelIndex cell = view.model()->index(row, static_cast<int>(journal::Column::Mark));
        EXPECT_TRUE(cell.data(Qt::ForegroundRole).isValid());
        EXPECT_TRUE(cell.data(Qt::ToolTipRole).toString().contains(journal::text::kDoubtIdRepeats));
    }
    // The summary counts the two doubtful records.
    EXPECT_TRUE(summary(w).contains(journal_window_texts::kDoubtful.arg(2))) << summary(w).toStdString();
}

TEST_F(JournalWindowTest, TabLeavesTheTableAndTheDeleteKeyDeletes)
{
    fillClass();
    JournalWindow& w = open();
    auto& view = control<QTableView>(w, "recordsView");
    // With tab navigation turned off, Tab moves focus out of the table instead of from cell to
    // cell.
    EXPECT_FALSE(view.tabKeyNavigation());
    EXPECT_EQ(view.accessibleName(), QStringLiteral("Записи журнала"));
    view.selectRow(1);
    services.scriptConfirmations({true});
    // The window has to be active with the view focused before the Delete key reaches the view.
    QApplication::setActiveWindow(&w);
    view.setFocus();
    QTest::keyClick(&view, Qt::Key_Delete);
    QCoreApplication::processEvents();
    EXPECT_EQ(services.questions.size(), 1);
    waitUntilRead(w);
    EXPECT_EQ(rows(w), 3);
}

TEST_F(JournalWindowTest, EveryDialogOpensAfterThePressAndTheFocusComesBack)
{
    fillClass();
    JournalWindow& w = open();
    QApplication::setActiveWindow(&w);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    auto& view = control<QTableView>(w, "recordsView");
    // Every dialog the services stand in for raises one of these counts, so their sum tells
    // whether any dialog opened.
    const auto asked = [&] {
        return services.saveDialogs + services.printDialogs + static_cast<int>(services.questions.size());
    };
    struct Case {
        const char* opener;
        std::function<void(QWidget&)> press;
    };
    const Case cases[] = {
        {"csvButton", [](QWidget& b) { QTest::keyClick(&b, Qt::Key_Space); }},
        {"printButton", [](QWidget& b) { QTest::keyClick(&b, Qt::Key_Space); }},
        {"deleteButton", [](QWidget& b) { QTest::keyClick(&b, Qt::Key_Space); }},
        {"recordsView", [](QWidget& table) { QTest::keyClick(&table, Qt::Key_Delete); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.opener);
        // No confirmation is scripted, so the question is answered "no" and row 0 remains for the
        // next case.
        view.selectRow(0);  // the question is asked (and answered "Нет")
        auto& opener = control<QWidget>(w, c.opener);
        opener.setFocus();
        const int before = asked();
        c.press(opener);
        // The dialog must not open during the key press itself, only once the queued calls run.
        EXPECT_EQ(asked(), before) << "the dialog opened inside the press";
        runQueuedCalls();
        EXPECT_EQ(asked(), before + 1);
        // Focus returns to the control that opened the dialog, and Tab then moves to another
        // control of the same window.
        EXPECT_EQ(QApplication::focusWidget(), &opener);
        QTest::keyClick(&opener, Qt::Key_Tab);
        ASSERT_NE(QApplication::focusWidget(), nullptr);
        EXPECT_NE(QApplication::focusWidget(), &opener);
        EXPECT_EQ(QApplication::focusWidget()->window(), &w);
    }
}

// The real dialogs, each closed with Esc: the window's keyboard works at once, the button
// that asked has the focus, and Tab moves on within the window.
TEST(JournalWindowWithRealDialogs, AfterEscOnEachDialogTabReachesAControlOfTheWindow)
{
    // The real services read the journal from this temporary data folder, not from the user's.
    const TemporaryDataHome data;  // the journal the real services read
    ProgramServices program;
    WindowRegistry forms(program.services);
    AppNavigator navigator(forms, program.journals);
    auto& w = forms.get<JournalWindow>(program.journals);
    w.openJournal();
    QApplication::setActiveWindow(&w);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));

    // Closes each real dialog with Esc as it appears, and counts the dialogs it closed.
    EscapeEveryDialog escaping;
    // The file dialog of "Сохранить в CSV…", the printer's dialog of "Печать…" (from the journal
    // library) and the message of "Удалить…" with nothing chosen.
    for (const char* name : {"csvButton", "printButton", "deleteButton"}) {
        SCOPED_TRACE(name);
        auto* opener = w.findChild<QPushButton*>(QString::fromLatin1(name));
        ASSERT_NE(opener, nullptr);
        opener->setFocus();
        const int before = escaping.escaped();
        QTest::keyClick(opener, Qt::Key_Space);
        // Each press must open exactly one dialog, and it must be closed before the keyboard is
        // checked.
        ASSERT_TRUE(escaping.waitUntilClosed(before + 1));
        expectKeyboardBackAt(*opener);
    }
}
