// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The records as a table for a view: one row per record, the columns of journal_texts.h,
// and a filter over it by date range, work and part of a name that sorts every column by
// its value (dates as dates, marks as numbers). Records arrive file by file while the files
// are read; a class's half a million records filter within a key press: each record's time
// and local day are kept as numbers, and the filter keeps every row in sorted order, so
// that a new selection is one pass over them.

#include "journal/model/journal_merge.h"
#include "journal/model/record.h"
#include "journal/model/summary.h"

#include <QAbstractProxyModel>
#include <QAbstractTableModel>
#include <QDate>
#include <limits>
#include <vector>

namespace journal {

enum class Column { When, Pupil, Work, Mark, Verdict, Details, Computer };
inline constexpr int kColumnCount = 7;

// The share of the printed page's width each column takes, per cent.
inline constexpr int kPrintedWidths[kColumnCount] = {11, 14, 14, 6, 7, 38, 10};

// A record's cell as shown (also in the CSV file and the printout).
QString cellText(const Record& record, Column column);
// Why a record is marked, one line per doubt; empty when it is not.
QString doubtText(Doubts doubts);

class JournalTableModel final : public QAbstractTableModel {
    Q_OBJECT
public:
    using QAbstractTableModel::QAbstractTableModel;

    // Replaces every record (merged by id and content).
    void setRecords(std::vector<Record> records);
    // Adds files' records: new ones as rows at the end (announced once for all the files),
    // records already shown get the file among their sources. What each file added, in order.
    std::vector<RecordMerge::Added> addFiles(std::vector<std::vector<Record>> files);
    void clear();

    const Record& record(int row) const { return merge_.record(static_cast<std::size_t>(row)); }
    // What the filter, the sorting and the summary read of each record, side by side in one
    // array: its time (milliseconds since 1970), its day in local time (Julian day number), its
    // pupil and work as numbers of distinct texts, its mark (kNoMark: none) and verdict
    // (-1: none, 0: wrong, 1: right).
    struct Keys {
        qint64 when;
        qint32 localDay;
        qint32 pupil;
        qint32 work;
        qint32 mark;
        qint8 right;
    };
    static constexpr qint32 kNoMark = std::numeric_limits<qint32>::min();
    static constexpr qint32 kNoDay = std::numeric_limits<qint32>::min();
    const Keys& keys(int row) const { return keys_[static_cast<std::size_t>(row)]; }
    qint64 when(int row) const { return keys(row).when; }
    qint32 localDay(int row) const { return keys(row).localDay; }
    // The distinct pupils' names and works' keys, by number.
    int pupilCount() const { return static_cast<int>(pupils_.size()); }
    const QString& pupil(qint32 id) const { return pupils_[static_cast<std::size_t>(id)]; }
    const std::vector<QString>& works() const { return works_; }
    // Records marked with a doubt.
    int doubtful() const { return doubtful_; }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    void addKeys(std::size_t from);
    static qint32 idOf(const QString& text, QHash<QString, qint32>& ids, std::vector<QString>& texts);
    void countDoubts(std::size_t from);

    RecordMerge merge_;
    std::vector<Keys> keys_;
    // The local time's offset from UTC by hour of UTC time: time zones change on the hour.
    QHash<qint64, qint64> offsetByHour_;
    QHash<QString, qint32> pupilIds_;
    std::vector<QString> pupils_;
    QHash<QString, qint32> workIds_;
    std::vector<QString> works_;
    int rows_ = 0;
    int doubtful_ = 0;
};

// Which records the teacher looks at.
struct Selection {
    // Days in local time, both included; an invalid date leaves that end open.
    QDate from;
    QDate to;
    // A work key; empty for every work.
    QString work;
    // Part of a name, in any case; empty for every name.
    QString namePart;
};

class JournalFilter final : public QAbstractProxyModel {
    Q_OBJECT
public:
    explicit JournalFilter(QObject* parent = nullptr);

    // Must be a JournalTableModel.
    void setSourceModel(QAbstractItemModel* source) override;
    // Filters the rows once for the whole selection.
    void setSelection(Selection selection);
    void sort(int column, Qt::SortOrder order = Qt::AscendingOrder) override;

    // The records shown, in the order shown.
    std::vector<const Record*> shownRecords() const;
    // summarise() of the records shown, read from the keys alone.
    std::vector<WorkSummary> shownSummary() const;

    QModelIndex index(int row, int column, const QModelIndex& parent = {}) const override;
    QModelIndex parent(const QModelIndex& child) const override;
    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    bool hasChildren(const QModelIndex& parent = {}) const override;
    QModelIndex mapToSource(const QModelIndex& proxyIndex) const override;
    QModelIndex mapFromSource(const QModelIndex& sourceIndex) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    const JournalTableModel& table() const;
    void rebuild();
    void takeAppended(int first, int last);
    void rankTexts();
    bool lessThan(int a, int b) const;
    bool accepts(int sourceRow) const;
    void filterSorted();

    const JournalTableModel* table_ = nullptr;
    Selection selection_;
    qint64 fromDay_ = 0;
    qint64 toDay_ = 0;
    // Per distinct pupil: whether the name holds the part asked for (found once per name).
    std::vector<char> pupilShown_;
    int sortColumn_ = -1;
    Qt::SortOrder sortOrder_ = Qt::AscendingOrder;
    std::vector<int> sorted_;    // every source row, in the order of the sort column
    std::vector<int> rank_;      // per source row, its text's place in a sorted text column
    std::vector<int> shown_;     // the source row of each shown row
    std::vector<int> shownRow_;  // the shown row of each source row, or -1
};

// The header and every row of a model as shown, in the order shown.
QList<QStringList> tableRows(const QAbstractItemModel& model);

}  // namespace journal
