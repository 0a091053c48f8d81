// SPDX-License-Identifier: GPL-3.0-or-later
// The teacher's window "Журнал результатов", driven as the teacher does: behind the
// password of the main window, its filters, the summary, CSV, print and delete.
#include "app/main_window.h"
#include "journal/journal_window.h"
#include "journal/model/journal.h"
#include "journal/model/journal_reader.h"
#include "journal/model/journal_texts.h"
#include "journal_test_support.h"
#include "platform/model/conversions.h"
#include "support/controls_by_name.h"
#include "support/window_fixture.h"

#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QDateEdit>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <QTemporaryDir>

using journal::Work;

namespace {

class JournalWindowTest : public WindowTest {
protected:
    JournalWindowTest() { num::setDecimalSeparator(QLatin1Char(',')); }

    void record(const QString& pupil, Work work, std::optional<int> mark, std::optional<bool> right = std::nullopt)
    {
        ASSERT_TRUE(services.journal().record({work, pupil, mark, right, QStringLiteral("подробности")}));
    }
    JournalWindow& open()
    {
        navigator->showJournal();
        return forms->get<JournalWindow>();
    }
    template <class T>
    T& control(JournalWindow& w, const char* name)
    {
        T* found = w.findChild<T*>(QString::fromLatin1(name));
        if (!found)
            throw std::runtime_error(std::string("no control ") + name);
        return *found;
    }
    int rows(JournalWindow& w) { return control<QTableView>(w, "recordsView").model()->rowCount(); }
    QString summary(JournalWindow& w) { return control<QLabel>(w, "summaryLabel").text(); }
    // Presses a button whose dialog opens right after the click returns.
    void press(JournalWindow& w, const char* button)
    {
        control<QPushButton>(w, button).click();
        QCoreApplication::processEvents();
    }
    void fillClass()
    {
        record(QStringLiteral("Иванов Иван"), Work::WaveOptics, 4);
        record(QStringLiteral("Петрова Анна"), Work::WaveOptics, 5);
        record(QStringLiteral("Петрова Анна"), Work::Lab6, std::nullopt, true);
        record(QStringLiteral("=Сидоров"), Work::Lab6, std::nullopt, false);
    }
    QTemporaryDir files;
};

}  // namespace

TEST_F(JournalWindowTest, TheJournalButtonOpensItOnlyBehindThePassword)
{
    MainWindow& home = forms->get<MainWindow>();
    home.showInFront();
    CommandButton& button = named<CommandButton>(home, "journalButton");
    EXPECT_EQ(button.caption(), QStringLiteral("Журнал"));
    services.scriptInput({QStringLiteral("1"), QStringLiteral("нет")});
    button.click();
    runQueuedCalls();  // the prompt opens right after the press
    EXPECT_FALSE(forms->exists<JournalWindow>() && forms->get<JournalWindow>().isVisible());
    services.scriptInput({QStringLiteral("9")});  // the access number
    button.click();
    runQueuedCalls();
    ASSERT_TRUE(forms->exists<JournalWindow>());
    EXPECT_TRUE(forms->get<JournalWindow>().isVisible());
    EXPECT_EQ(forms->get<JournalWindow>().windowTitle(), QStringLiteral("Журнал результатов"));
    EXPECT_TRUE(home.isVisible());
}

TEST_F(JournalWindowTest, FiltersNarrowTheTableAndTheSummaryFollows)
{
    fillClass();
    JournalWindow& w = open();
    EXPECT_EQ(rows(w), 4);
    EXPECT_EQ(control<QDateEdit>(w, "fromDate").date(), QDate(2026, 12, 9));
    EXPECT_EQ(summary(w), QStringLiteral("Записей: 4. Средняя оценка: Задачи: волновая оптика — 4,5. "
                                         "Верно: Лабораторная работа № 6 — 1 из 2."));
    control<QLineEdit>(w, "nameBox").setText(QStringLiteral("петров"));
    EXPECT_EQ(rows(w), 2);
    auto& work = control<QComboBox>(w, "workBox");
    work.setCurrentIndex(work.findData(journal::workKey(Work::Lab6)));
    EXPECT_EQ(rows(w), 1);
    EXPECT_EQ(summary(w), QStringLiteral("Записей: 1. Верно: Лабораторная работа № 6 — 1 из 1."));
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
    ASSERT_TRUE(saved.startsWith("\xEF\xBB\xBF"));
    const QStringList lines = QString::fromUtf8(saved.mid(3)).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 2);  // the header and the one row shown
    EXPECT_TRUE(lines[1].contains(QStringLiteral(";'=Сидоров;"))) << lines[1].toStdString();

    const QString pdf = QDir(files.path()).filePath(QStringLiteral("журнал.pdf"));
    services.scriptPrintToPdf({pdf});
    press(w, "printButton");
    EXPECT_EQ(services.printDialogs, 1);
    EXPECT_TRUE(journal_test::bytes(pdf).startsWith("%PDF-"));
    EXPECT_TRUE(services.messages.isEmpty());

    press(w, "printButton");  // cancelled: nothing printed, nothing said
    EXPECT_EQ(services.printDialogs, 2);
    EXPECT_TRUE(services.messages.isEmpty());
}

TEST_F(JournalWindowTest, DeletesTheSelectedRecordsOnlyAfterYes)
{
    fillClass();
    JournalWindow& w = open();
    press(w, "deleteButton");  // nothing selected
    EXPECT_EQ(services.messages.size(), 1);
    EXPECT_TRUE(services.questions.isEmpty());

    auto& view = control<QTableView>(w, "recordsView");
    view.selectRow(0);
    const QString first = view.model()->index(0, 1).data().toString();
    services.scriptConfirmations({false, true});
    press(w, "deleteButton");
    EXPECT_EQ(services.questions.size(), 1);
    EXPECT_EQ(rows(w), 4);
    press(w, "deleteButton");
    EXPECT_EQ(rows(w), 3);
    const auto left = journal::readJournal(services.journal().place()).records;
    ASSERT_EQ(left.size(), 3u);
    EXPECT_EQ(std::count_if(left.begin(), left.end(), [&](const journal::Record& r) { return r.pupil == first; }),
              first == QStringLiteral("Петрова Анна") ? 1 : 0);
}

TEST_F(JournalWindowTest, AFileThatCannotBeReadIsNamedWithTheReason)
{
    const QString shared = QDir(files.path()).filePath(QStringLiteral("класс"));
    ASSERT_TRUE(QDir().mkpath(shared));
    journal_test::writeBytes(QDir(shared).filePath(QStringLiteral("pc-7.sqlite")), QByteArray(512, '\x07'));
    services.setSetting(QStringLiteral("journal/folder"), shared);
    record(QStringLiteral("Аня"), Work::Lab4, std::nullopt);
    JournalWindow& w = open();
    EXPECT_EQ(rows(w), 1);
    auto& problems = control<QLabel>(w, "problemsLabel");
    EXPECT_FALSE(problems.isHidden());
    EXPECT_TRUE(problems.text().startsWith(QStringLiteral("Не прочитан файл pc-7.sqlite: ") + journal::text::kNotAJournal))
        << problems.text().toStdString();
    // The window copied this computer's record into the folder before reading it.
    EXPECT_TRUE(QFileInfo::exists(QDir(shared).filePath(QStringLiteral("test-pc.sqlite"))));
}

TEST_F(JournalWindowTest, TabLeavesTheTableAndTheDeleteKeyDeletes)
{
    fillClass();
    JournalWindow& w = open();
    auto& view = control<QTableView>(w, "recordsView");
    EXPECT_FALSE(view.tabKeyNavigation());
    EXPECT_EQ(view.accessibleName(), QStringLiteral("Записи журнала"));
    view.selectRow(1);
    services.scriptConfirmations({true});
    QApplication::setActiveWindow(&w);
    view.setFocus();
    QTest::keyClick(&view, Qt::Key_Delete);
    QCoreApplication::processEvents();
    EXPECT_EQ(services.questions.size(), 1);
    EXPECT_EQ(rows(w), 3);
}
