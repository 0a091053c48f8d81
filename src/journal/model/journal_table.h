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

#include <QAbstractProxyModel>
#include <QAbstractTableModel>
#include <QDate>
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
    // Adds one file's records: new ones as rows at the end, records already shown get the
    // file among their sources.
    RecordMerge::Added addRecords(std::vector<Record> records);
    void clear();

    const Record& record(int row) const { return merge_.records().at(static_cast<std::size_t>(row)); }
    // The record's time as milliseconds since 1970 and its day (Julian day number) in local time.
    qint64 when(int row) const { return keys_[static_cast<std::size_t>(row)].when; }
    qint64 localDay(int row) const { return keys_[static_cast<std::size_t>(row)].localDay; }
    // Records marked with a doubt.
    int doubtful() const { return doubtful_; }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    struct Keys {
        qint64 when;
        qint64 localDay;
    };
    void addKeys(std::size_t from);
    void countDoubts();

    RecordMerge merge_;
    std::vector<Keys> keys_;
    // The local time's offset from UTC by hour of UTC time: time zones change on the hour.
    QHash<qint64, qint64> offsetByHour_;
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

    Selection selection_;
    qint64 fromDay_ = 0;
    qint64 toDay_ = 0;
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
