// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The teacher's window "Журнал результатов": every record of the class journal in a table
// with filters by date, work and name, sorting by any column, a summary line and a chart of
// the mean marks; the filtered table saved as CSV or printed, chosen records deleted.

#include "journal/model/journal_reader.h"
#include "journal/model/journal_table.h"
#include "platform/form.h"

#include <vector>

class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;

namespace journal_window {
class ChartView;
}

class JournalWindow final : public Form {
    Q_OBJECT
public:
    explicit JournalWindow(Forms& forms);
    // Reads every journal file afresh and shows the window with every day selected.
    void openJournal();

private:
    void createControls();
    void connectControls();

    void reload();  // "Обновить"
    void readFiles();
    void applyFilters();
    void showSummary();
    void showProblems(const std::vector<journal::FileProblem>& problems);
    void selectEveryDay();
    void saveCsv();         // "Сохранить в CSV…"
    void print();           // "Печать…"
    void deleteSelected();  // "Удалить…"
    QString selectionText() const;
    std::vector<journal::Record> selectedRecords() const;

    journal::JournalTableModel* table_ = nullptr;
    journal::JournalFilter* filter_ = nullptr;

    QDateEdit* fromDate = nullptr;
    QDateEdit* toDate = nullptr;
    QComboBox* workBox = nullptr;
    QLineEdit* nameBox = nullptr;
    QTableView* recordsView = nullptr;
    QLabel* summaryLabel = nullptr;
    journal_window::ChartView* chart = nullptr;
    QLabel* problemsLabel = nullptr;
    QPushButton* refreshButton = nullptr;
    QPushButton* csvButton = nullptr;
    QPushButton* printButton = nullptr;
    QPushButton* deleteButton = nullptr;
};
