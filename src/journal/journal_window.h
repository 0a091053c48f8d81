// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The teacher's window "Журнал результатов": every record of the class journal in a table
// with filters by date, work and name, sorting by any column, a summary line and a chart of
// the mean marks; the filtered table saved as CSV or printed, chosen records deleted.

#include "journal/model/journal_reader.h"
#include "journal/model/journal_table.h"
#include "platform/window.h"

#include <QPointer>
#include <memory>
#include <vector>

class JournalAccess;

class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTableView;
class QThread;
class QAction;
class QTimer;
class ServerLoginDialog;

namespace journal {
class JournalReading;
}

namespace journal_window {
class ChartView;
}

class JournalWindow final : public Window {
    Q_OBJECT
public:
    // `journals`: the journal it reads and deletes from, and the printer of its printout.
    JournalWindow(WindowRegistry& forms, JournalAccess& journals);
    ~JournalWindow() override;
    // Shows the window and reads every journal file afresh, with every day of the records
    // selected as they come in.
    void openJournal();
    // The files are still being read (the table shows those read so far).
    bool loading() const { return reading_ != nullptr; }
    // Chosen records are being deleted, on a thread of their own ("Удалить…" waits meanwhile).
    bool deleting() const { return deletion_ != nullptr; }

private:
    JournalAccess& journals_;

    void createControls();
    void connectControls();

    void reload();  // "Обновить"
    void startReading();
    // With a journal server and no teacher's login yet: asks for it over the window, and
    // reads again with it once given.
    void askServerLogin();
    void signIn();
    void takeReadFiles();
    void addProblem(const QString& line);
    void applyFilters();
    void showSummary();
    void selectEveryDay();
    void saveCsv();         // "Сохранить в CSV…"
    void print();           // "Печать…"
    void deleteSelected();  // "Удалить…"
    void startDeleting(std::vector<journal::Record> records);
    void deletionDone(const std::vector<journal::FileProblem>& problems);
    QString selectionText() const;
    std::vector<journal::Record> selectedRecords() const;

    journal::JournalTableModel* table_ = nullptr;
    journal::JournalFilter* filter_ = nullptr;
    std::unique_ptr<journal::JournalReading> reading_;
    QTimer* readingTimer_ = nullptr;
    QPointer<ServerLoginDialog> loginDialog_;
    QThread* deletion_ = nullptr;
    QAction* deleteKey_ = nullptr;
    // The range of days follows the records read until the teacher sets a date.
    bool datesFollowRecords_ = true;

    QDateEdit* fromDate = nullptr;
    QDateEdit* toDate = nullptr;
    QComboBox* workBox = nullptr;
    QLineEdit* nameBox = nullptr;
    QTableView* recordsView = nullptr;
    QLabel* summaryLabel = nullptr;
    journal_window::ChartView* chart = nullptr;
    QListWidget* problemsList = nullptr;
    QPushButton* refreshButton = nullptr;
    QPushButton* csvButton = nullptr;
    QPushButton* printButton = nullptr;
    QPushButton* deleteButton = nullptr;
};
