// SPDX-License-Identifier: GPL-3.0-or-later
#include "journal/journal_window.h"

#include "journal/journal_access.h"
#include "journal/journal_window_texts.h"
#include "journal/model/csv.h"
#include "journal/model/journal.h"
#include "journal/model/journal_texts.h"
#include "journal/model/marks_chart.h"
#include "journal/model/report.h"
#include "journal/server_login_dialog.h"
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
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QSaveFile>
#include <QTableView>
#include <QThread>
#include <QTimer>
#include <algorithm>
#include <limits>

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

// The window's size at first showing, design pixels.
constexpr QSize kDesignSize{960, 640};
constexpr double kFontPoints = 10;
// Files that could not be read are listed in dark red.
constexpr QRgb kProblemColour = qRgb(0xA0, 0, 0);
// Widths of the table's columns at first showing, pixels; the details take the rest.
constexpr int kWhenWidth = 120;
constexpr int kPupilWidth = 150;
constexpr int kWorkWidth = 185;
constexpr int kMarkWidth = 60;
constexpr int kVerdictWidth = 65;
constexpr int kComputerWidth = 100;
// Room above and below a row's text, pixels.
constexpr int kRowPadding = 8;
// The list of unread files shows this many lines and scrolls for more.
constexpr int kProblemLines = 4;
// How often the window takes the files read meanwhile, milliseconds: often enough to see the
// table fill, seldom enough that re-sorting and re-filtering half a million rows stays a
// small share of the time.
constexpr int kReadingPollMs = 250;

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
    edit->setDisplayFormat(journal::text::kDateFormat);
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

JournalWindow::JournalWindow(WindowRegistry& forms, JournalAccess& journals)
    : Window(forms, kTitle, kDesignSize), journals_(journals)
{
    setFont(programFont(kFontPoints, false));
    table_ = new journal::JournalTableModel(this);
    filter_ = new journal::JournalFilter(this);
    filter_->setSourceModel(table_);
    readingTimer_ = new QTimer(this);
    readingTimer_->setInterval(kReadingPollMs);
    createControls();
    connectControls();
}

// A deletion under way ends first: it uses the journal, which may go with the window.
JournalWindow::~JournalWindow()
{
    if (deletion_) {
        deletion_->wait();
        delete deletion_;
    }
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
    // Works and names come from the files: never read as markup.
    summaryLabel->setTextFormat(Qt::PlainText);
    summaryLabel->setAccessibleName(kSummaryName);
    summaryLabel->setWordWrap(true);
    summaryLabel->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    summaryLabel->setFocusPolicy(Qt::TabFocus);
    chart = new journal_window::ChartView(this);
    chart->setObjectName(QStringLiteral("chart"));
    chart->setAccessibleName(kChartName);
    // Plain texts (file names are the pupils' to choose), as many as there are, in a list of a
    // few lines that scrolls.
    problemsList = new QListWidget(this);
    problemsList->setObjectName(QStringLiteral("problemsList"));
    problemsList->setAccessibleName(kProblemsName);
    QPalette problemColours = problemsList->palette();
    problemColours.setColor(QPalette::Text, kProblemColour);
    problemsList->setPalette(problemColours);
    problemsList->setUniformItemSizes(true);
    problemsList->setSelectionMode(QAbstractItemView::NoSelection);
    problemsList->setFixedHeight(fontMetrics().height() * kProblemLines + 2 * problemsList->frameWidth() + kRowPadding);
    problemsList->setVisible(false);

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
    grid->addWidget(problemsList, 3, 0, 1, 2);
    grid->addLayout(buttons, 4, 0, 1, 2);
    grid->setColumnStretch(0, 1);
    grid->setRowStretch(1, 1);
}

void JournalWindow::connectControls()
{
    // The dates the teacher sets stay as set while more files come in.
    const auto datesSet = [this] {
        datesFollowRecords_ = false;
        applyFilters();
    };
    connect(fromDate, &QDateEdit::dateChanged, this, datesSet);
    connect(toDate, &QDateEdit::dateChanged, this, datesSet);
    connect(readingTimer_, &QTimer::timeout, this, &JournalWindow::takeReadFiles);
    connect(workBox, &QComboBox::currentIndexChanged, this, &JournalWindow::applyFilters);
    connect(nameBox, &QLineEdit::textChanged, this, &JournalWindow::applyFilters);
    connect(refreshButton, &QPushButton::clicked, this, &JournalWindow::reload);
    // These open dialogs (the file dialog, the printer's, the question and the messages): each
    // opens right after the press has returned, and the focus comes back to what was pressed.
    connectAsking(csvButton, &QPushButton::clicked, [this] { saveCsv(); });
    connectAsking(printButton, &QPushButton::clicked, [this] { print(); });
    connectAsking(deleteButton, &QPushButton::clicked, [this] { deleteSelected(); });
    // The Delete key in the table is "Удалить…"; the focus comes back to the table.
    deleteKey_ = new QAction(recordsView);
    deleteKey_->setShortcut(QKeySequence::Delete);
    deleteKey_->setShortcutContext(Qt::WidgetShortcut);
    recordsView->addAction(deleteKey_);
    connect(deleteKey_, &QAction::triggered, this, [this] { askAfterReturn(recordsView, [this] { deleteSelected(); }); });
}

void JournalWindow::openJournal()
{
    datesFollowRecords_ = true;
    startReading();
    selectEveryDay();
    showInFront();
    askServerLogin();
}

void JournalWindow::reload()
{
    startReading();
    askServerLogin();
}

// The dialog is window-modal and open()ed: the window reads this computer's file meanwhile.
void JournalWindow::askServerLogin()
{
    const journal::Journal& journal = journals_.journal();
    if (!journal.place().server.set() || !journal.teacherLogin().empty() || loginDialog_)
        return;
    loginDialog_ = new ServerLoginDialog(journal.place().server.name(), this);
    loginDialog_->setAttribute(Qt::WA_DeleteOnClose);
    connect(loginDialog_, &QDialog::accepted, this, &JournalWindow::signIn);
    loginDialog_->open();
}

void JournalWindow::signIn()
{
    journals_.journal().setTeacherLogin(loginDialog_->login());
    startReading();
}

// The files are read on a thread of the journal's; the window takes what has been read
// every few hundredths of a second and stays free for the teacher meanwhile.
void JournalWindow::startReading()
{
    reading_.reset();  // a reading under way stops
    table_->clear();
    problemsList->clear();
    problemsList->setVisible(false);
    reading_ = journals_.journal().startReading();
    readingTimer_->start();
    showSummary();
}

void JournalWindow::takeReadFiles()
{
    if (!reading_)
        return;
    const bool finished = reading_->finished();  // asked first: files read after it come next time
    std::vector<journal::FileContents> files = reading_->takeRead();
    // Every file of this turn into the table at once: the view is told of new rows once.
    std::vector<std::vector<journal::Record>> records;
    std::vector<QString> readNames;
    const journal::ServerAddress& server = journals_.journal().place().server;
    for (journal::FileContents& file : files) {
        const bool fromServer = server.set() && file.file == server.name();
        const QString name = fromServer ? file.file : QFileInfo(file.file).fileName();
        // A login the server did not take (or could not check) is asked again at "Обновить".
        if (fromServer && !file.read)
            journals_.journal().setTeacherLogin({});
        if (!file.read) {
            for (const QString& reason : file.remarks)
                addProblem(kUnreadFile.arg(name, reason));
            continue;
        }
        for (const QString& remark : file.remarks)
            addProblem(kFileRemark.arg(name, remark));
        records.push_back(std::move(file.records));
        readNames.push_back(name);
    }
    const std::vector<journal::RecordMerge::Added> added = table_->addFiles(std::move(records));
    for (std::size_t i = 0; i < added.size(); ++i)
        if (added[i].repeatedIds > 0)
            addProblem(kFileRemark.arg(readNames[i], journal::text::kIdsRepeat.arg(added[i].repeatedIds)));
    if (finished) {
        readingTimer_->stop();
        reading_.reset();
    }
    if (datesFollowRecords_)
        selectEveryDay();
    else
        showSummary();
}

void JournalWindow::addProblem(const QString& line)
{
    problemsList->addItem(line);
    problemsList->setVisible(true);
}

// From the first record's day to today, or to the last record's day if that is later.
void JournalWindow::selectEveryDay()
{
    qint64 first = services().today().toJulianDay();
    qint64 last = first;
    for (int row = 0; row < table_->rowCount(); ++row) {
        const qint64 day = table_->localDay(row);
        if (day == journal::JournalTableModel::kNoDay)
            continue;  // a time that could not be read
        first = std::min(first, day);
        last = std::max(last, day);
    }
    const QDate from = QDate::fromJulianDay(first);
    const QDate to = QDate::fromJulianDay(last);
    if (from == fromDate->date() && to == toDate->date()) {
        showSummary();  // the filter took the new rows as they came
        return;
    }
    const QSignalBlocker blockFrom(fromDate);
    const QSignalBlocker blockTo(toDate);
    fromDate->setDate(from);
    toDate->setDate(to);
    applyFilters();
}

void JournalWindow::applyFilters()
{
    filter_->setSelection({fromDate->date(), toDate->date(), workBox->currentData().toString(), nameBox->text()});
    showSummary();
}

void JournalWindow::showSummary()
{
    std::vector<journal::WorkSummary> works = filter_->shownSummary();
    QString summary = journal::summaryLine(filter_->rowCount(), works);
    if (table_->doubtful() > 0)
        summary += kDoubtful.arg(table_->doubtful());
    if (loading())
        summary += kStillReading;
    summaryLabel->setText(summary);
    chart->setAccessibleDescription(summaryLabel->text());
    chart->setWorks(std::move(works));
}

QString JournalWindow::selectionText() const
{
    QStringList parts{kSelectionDates.arg(fromDate->date().toString(journal::text::kDateFormat),
                                          toDate->date().toString(journal::text::kDateFormat))};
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
    // Painted as the table is once the printer is chosen, row by row from the filter: however
    // many rows there are, the printout holds one at a time.
    const auto paint = [this](QPagedPaintDevice& device) {
        journal::ReportContent content;
        content.printedAt = QDateTime::currentDateTime();
        content.selection = selectionText();
        content.summary = summaryLabel->text();
        content.works = filter_->shownSummary();
        content.table = filter_;
        return journal::paintReport(content, device);
    };
    // Landscape gives the answers room; the teacher may turn the page in the dialog.
    if (journals_.print(paint, kTitle, QPageLayout::Landscape) == Printing::Failed)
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
    if (deleting() || !services().confirm(kConfirmDelete.arg(records.size()), kTitle))
        return;
    startDeleting(records);
}

// The files are changed and checked on a thread of their own: a file another program holds
// is waited for there, never on the window's thread. "Удалить…" waits until it is done.
void JournalWindow::startDeleting(std::vector<journal::Record> records)
{
    auto problems = std::make_shared<std::vector<journal::FileProblem>>();
    journal::Journal* journal = &journals_.journal();
    deletion_ = QThread::create([journal, records = std::move(records), problems] {
        *problems = journal->deleteRecords(records);
    });
    connect(deletion_, &QThread::finished, this, [this, problems] { deletionDone(*problems); });
    deleteButton->setEnabled(false);
    deleteKey_->setEnabled(false);
    deletion_->start();
}

void JournalWindow::deletionDone(const std::vector<journal::FileProblem>& problems)
{
    deletion_->deleteLater();
    deletion_ = nullptr;
    deleteButton->setEnabled(true);
    deleteKey_->setEnabled(true);
    QStringList failures;
    for (const journal::FileProblem& p : problems)
        failures << kDeleteFailed.arg(QDir::toNativeSeparators(p.file), p.reason);
    reload();
    if (!failures.isEmpty())
        services().inform(failures.join(QLatin1Char('\n')), kTitle);
}
