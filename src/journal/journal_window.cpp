// SPDX-License-Identifier: GPL-3.0-or-later
#include "journal/journal_window.h"

#include "journal/journal_window_texts.h"
#include "journal/model/csv.h"
#include "journal/model/journal.h"
#include "journal/model/marks_chart.h"
#include "journal/model/report.h"
#include "journal/model/summary.h"
#include "platform/model/fonts.h"
#include "platform/services.h"

#include <QAction>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPrinter>
#include <QPushButton>
#include <QSaveFile>
#include <QTableView>
#include <QTextDocument>
#include <algorithm>

using namespace journal_window_texts;

namespace journal_window {

// The chart of mean marks, drawn by the same code as on paper.
class ChartView final : public QWidget {
public:
    explicit ChartView(QWidget* parent) : QWidget(parent)
    {
        setMinimumSize(kMinimumWidth, kMinimumHeight);
        setAutoFillBackground(true);
        setBackgroundRole(QPalette::Base);
    }
    void setWorks(std::vector<journal::WorkSummary> works)
    {
        works_ = std::move(works);
        update();
    }

protected:
    void paintEvent(QPaintEvent* /*event*/) override
    {
        QPainter painter(this);
        painter.setFont(font());
        journal::paintMarksChart(painter, QRectF(rect()).adjusted(kMargin, kMargin, -kMargin, -kMargin), works_);
    }

private:
    static constexpr int kMinimumWidth = 320;
    static constexpr int kMinimumHeight = 150;
    static constexpr int kMargin = 8;
    std::vector<journal::WorkSummary> works_;
};

}  // namespace journal_window

namespace {

// The window's size at first showing, twips (960 × 640 pixels).
constexpr double kClientWidth = 14400;
constexpr double kClientHeight = 9600;
constexpr double kFontPoints = 10;
// Widths of the table's columns at first showing, pixels; the details take the rest.
constexpr int kWhenWidth = 120;
constexpr int kPupilWidth = 150;
constexpr int kWorkWidth = 185;
constexpr int kMarkWidth = 60;
constexpr int kVerdictWidth = 65;
constexpr int kComputerWidth = 100;
// Room above and below a row's text, pixels.
constexpr int kRowPadding = 8;

QLabel* buddyLabel(const QString& text, QWidget* buddy, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setBuddy(buddy);
    return label;
}

QDateEdit* dateEdit(const QString& objectName, const QString& accessibleName, QWidget* parent)
{
    auto* edit = new QDateEdit(parent);
    edit->setObjectName(objectName);
    edit->setAccessibleName(accessibleName);
    edit->setCalendarPopup(true);
    edit->setDisplayFormat(kDateFormat);
    return edit;
}

QPushButton* button(const QString& caption, const QString& objectName, QWidget* parent)
{
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(objectName);
    b->setAutoDefault(true);  // Enter presses the focused button
    return b;
}

}  // namespace

JournalWindow::JournalWindow(Forms& forms) : Form(forms, kTitle, kClientWidth, kClientHeight)
{
    setFont(programFont(kFontPoints, false));
    table_ = new journal::JournalTableModel(this);
    filter_ = new journal::JournalFilter(this);
    filter_->setSourceModel(table_);
    createControls();
    connectControls();
}

void JournalWindow::createControls()
{
    fromDate = dateEdit(QStringLiteral("fromDate"), kFromName, this);
    toDate = dateEdit(QStringLiteral("toDate"), kToName, this);
    workBox = new QComboBox(this);
    workBox->setObjectName(QStringLiteral("workBox"));
    workBox->addItem(kEveryWork, QString());
    for (journal::Work work : journal::kWorks)
        workBox->addItem(journal::workTitle(journal::workKey(work)), journal::workKey(work));
    nameBox = new QLineEdit(this);
    nameBox->setObjectName(QStringLiteral("nameBox"));
    nameBox->setPlaceholderText(kNamePlaceholder);
    nameBox->setClearButtonEnabled(true);
    // Names come from the input boxes, which keep 64 characters: a longer filter finds nothing.
    nameBox->setMaxLength(kInputBoxMaxLength);

    recordsView = new QTableView(this);
    recordsView->setObjectName(QStringLiteral("recordsView"));
    recordsView->setAccessibleName(kTableName);
    recordsView->setModel(filter_);
    recordsView->setSortingEnabled(true);
    recordsView->sortByColumn(static_cast<int>(journal::Column::When), Qt::AscendingOrder);
    recordsView->setSelectionBehavior(QAbstractItemView::SelectRows);
    recordsView->setEditTriggers(QAbstractItemView::NoEditTriggers);
    recordsView->setAlternatingRowColors(true);
    recordsView->setWordWrap(false);
    // Tab leaves the table for the next control instead of walking its cells.
    recordsView->setTabKeyNavigation(false);
    recordsView->verticalHeader()->hide();
    recordsView->verticalHeader()->setDefaultSectionSize(fontMetrics().height() + kRowPadding);
    recordsView->horizontalHeader()->setStretchLastSection(false);
    const std::pair<journal::Column, int> widths[] = {
        {journal::Column::When, kWhenWidth},   {journal::Column::Pupil, kPupilWidth},
        {journal::Column::Work, kWorkWidth},   {journal::Column::Mark, kMarkWidth},
        {journal::Column::Verdict, kVerdictWidth}, {journal::Column::Computer, kComputerWidth},
    };
    for (const auto& [column, width] : widths)
        recordsView->setColumnWidth(static_cast<int>(column), width);
    recordsView->horizontalHeader()->setSectionResizeMode(static_cast<int>(journal::Column::Details),
                                                          QHeaderView::Stretch);

    summaryLabel = new QLabel(this);
    summaryLabel->setObjectName(QStringLiteral("summaryLabel"));
    summaryLabel->setAccessibleName(kSummaryName);
    summaryLabel->setWordWrap(true);
    summaryLabel->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    summaryLabel->setFocusPolicy(Qt::TabFocus);
    chart = new journal_window::ChartView(this);
    chart->setObjectName(QStringLiteral("chart"));
    chart->setAccessibleName(kChartName);
    problemsLabel = new QLabel(this);
    problemsLabel->setObjectName(QStringLiteral("problemsLabel"));
    problemsLabel->setAccessibleName(kProblemsName);
    problemsLabel->setWordWrap(true);
    problemsLabel->setStyleSheet(QStringLiteral("color: #A00000;"));
    problemsLabel->setVisible(false);

    refreshButton = button(kRefresh, QStringLiteral("refreshButton"), this);
    csvButton = button(kSaveCsv, QStringLiteral("csvButton"), this);
    printButton = button(kPrint, QStringLiteral("printButton"), this);
    deleteButton = button(kDelete, QStringLiteral("deleteButton"), this);

    auto* filters = new QHBoxLayout;
    filters->addWidget(buddyLabel(kFromLabel, fromDate, this));
    filters->addWidget(fromDate);
    filters->addWidget(buddyLabel(kToLabel, toDate, this));
    filters->addWidget(toDate);
    filters->addSpacing(fontMetrics().averageCharWidth() * 2);
    filters->addWidget(buddyLabel(kWorkLabel, workBox, this));
    filters->addWidget(workBox);
    filters->addSpacing(fontMetrics().averageCharWidth() * 2);
    filters->addWidget(buddyLabel(kNameLabel, nameBox, this));
    filters->addWidget(nameBox, 1);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(refreshButton);
    buttons->addStretch(1);
    buttons->addWidget(csvButton);
    buttons->addWidget(printButton);
    buttons->addWidget(deleteButton);

    // The table over the whole width; under it the summary beside the chart.
    auto* grid = new QGridLayout(this);
    grid->addLayout(filters, 0, 0, 1, 2);
    grid->addWidget(recordsView, 1, 0, 1, 2);
    grid->addWidget(summaryLabel, 2, 0, Qt::AlignTop);
    grid->addWidget(chart, 2, 1);
    grid->addWidget(problemsLabel, 3, 0, 1, 2);
    grid->addLayout(buttons, 4, 0, 1, 2);
    grid->setColumnStretch(0, 1);
    grid->setRowStretch(1, 1);
}

void JournalWindow::connectControls()
{
    connect(fromDate, &QDateEdit::dateChanged, this, &JournalWindow::applyFilters);
    connect(toDate, &QDateEdit::dateChanged, this, &JournalWindow::applyFilters);
    connect(workBox, &QComboBox::currentIndexChanged, this, &JournalWindow::applyFilters);
    connect(nameBox, &QLineEdit::textChanged, this, &JournalWindow::applyFilters);
    connect(refreshButton, &QPushButton::clicked, this, &JournalWindow::reload);
    // The dialogs open right after the click has returned.
    connect(csvButton, &QPushButton::clicked, this, &JournalWindow::saveCsv, Qt::QueuedConnection);
    connect(printButton, &QPushButton::clicked, this, &JournalWindow::print, Qt::QueuedConnection);
    connect(deleteButton, &QPushButton::clicked, this, &JournalWindow::deleteSelected, Qt::QueuedConnection);
    // The Delete key in the table is "Удалить…".
    auto* deleteKey = new QAction(recordsView);
    deleteKey->setShortcut(QKeySequence::Delete);
    deleteKey->setShortcutContext(Qt::WidgetShortcut);
    recordsView->addAction(deleteKey);
    connect(deleteKey, &QAction::triggered, this, &JournalWindow::deleteSelected, Qt::QueuedConnection);
}

void JournalWindow::openJournal()
{
    readFiles();
    selectEveryDay();
    showInFront();
}

void JournalWindow::reload()
{
    readFiles();
    showSummary();
}

void JournalWindow::readFiles()
{
    journal::Journal& journal = services().journal();
    // This computer's waiting records first, so that the folder shows them too.
    journal.copyNow();
    journal::JournalContents contents = journal::readJournal(journal.place());
    table_->setRecords(std::move(contents.records));
    showProblems(contents.problems);
}

// From the first record's day to today, or to the last record's day if that is later.
void JournalWindow::selectEveryDay()
{
    QDate first = services().today();
    QDate last = first;
    for (int row = 0; row < table_->rowCount(); ++row) {
        const QDate day = table_->record(row).recordedAt.toLocalTime().date();
        first = std::min(first, day);
        last = std::max(last, day);
    }
    const QSignalBlocker blockFrom(fromDate);
    const QSignalBlocker blockTo(toDate);
    fromDate->setDate(first);
    toDate->setDate(last);
    applyFilters();
}

void JournalWindow::applyFilters()
{
    filter_->setSelection({fromDate->date(), toDate->date(), workBox->currentData().toString(), nameBox->text()});
    showSummary();
}

void JournalWindow::showSummary()
{
    const std::vector<const journal::Record*> shown = filter_->shownRecords();
    std::vector<journal::WorkSummary> works = journal::summarise(shown);
    summaryLabel->setText(journal::summaryLine(static_cast<int>(shown.size()), works));
    chart->setAccessibleDescription(summaryLabel->text());
    chart->setWorks(std::move(works));
}

void JournalWindow::showProblems(const std::vector<journal::FileProblem>& problems)
{
    QStringList lines;
    for (const journal::FileProblem& p : problems)
        lines << kUnreadFile.arg(QFileInfo(p.file).fileName(), p.reason);
    problemsLabel->setText(lines.join(QLatin1Char('\n')));
    problemsLabel->setVisible(!lines.isEmpty());
}

QString JournalWindow::selectionText() const
{
    QStringList parts{kSelectionDates.arg(fromDate->date().toString(kDateFormat), toDate->date().toString(kDateFormat))};
    if (workBox->currentIndex() > 0)
        parts << workBox->currentText();
    if (!nameBox->text().trimmed().isEmpty())
        parts << kSelectionName.arg(nameBox->text().trimmed());
    return parts.join(QStringLiteral("; "));
}

void JournalWindow::saveCsv()
{
    const QString suggested = kCsvName.arg(services().today().toString(Qt::ISODate));
    const QString path = services().saveFileName(kSaveTitle, suggested, kCsvFilter);
    if (path.isEmpty())
        return;
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(journal::csvDocument(journal::tableRows(*filter_))) < 0 ||
        !file.commit())
        services().inform(kSaveFailed.arg(QDir::toNativeSeparators(path), file.errorString()), kTitle);
}

void JournalWindow::print()
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(kTitle);
    // Landscape gives the answers room; the teacher may turn the page in the dialog.
    printer.setPageOrientation(QPageLayout::Landscape);
    if (!services().choosePrinter(printer))
        return;
    journal::ReportContent content;
    content.printedAt = QDateTime::currentDateTime();
    content.selection = selectionText();
    content.summary = summaryLabel->text();
    content.works = journal::summarise(filter_->shownRecords());
    content.rows = journal::tableRows(*filter_);
    journal::reportDocument(content)->print(&printer);
    if (printer.printerState() == QPrinter::Error)
        services().inform(kPrintFailed, kTitle);
}

std::vector<journal::Record> JournalWindow::selectedRecords() const
{
    std::vector<journal::Record> records;
    for (const QModelIndex& index : recordsView->selectionModel()->selectedRows())
        records.push_back(table_->record(filter_->mapToSource(index).row()));
    return records;
}

void JournalWindow::deleteSelected()
{
    const std::vector<journal::Record> records = selectedRecords();
    if (records.empty()) {
        services().inform(kNothingSelected, kTitle);
        return;
    }
    if (!services().confirm(kConfirmDelete.arg(records.size()), kTitle))
        return;
    const std::vector<journal::FileProblem> problems = journal::deleteRecords(records, services().journal().place());
    QStringList failures;
    for (const journal::FileProblem& p : problems)
        failures << kDeleteFailed.arg(QDir::toNativeSeparators(p.file), p.reason);
    reload();
    if (!failures.isEmpty())
        services().inform(failures.join(QLatin1Char('\n')), kTitle);
}
