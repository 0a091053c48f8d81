// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The records as a table for a view: one row per record, the columns of journal_texts.h,
// and a filter over it by date range, work and part of a name that sorts every column
// by its value (dates as dates, marks as numbers).

#include "journal/model/record.h"

#include <QAbstractTableModel>
#include <QDate>
#include <QSortFilterProxyModel>
#include <vector>

namespace journal {

enum class Column { When, Pupil, Work, Mark, Verdict, Details, Computer };
inline constexpr int kColumnCount = 7;

// The share of the printed page's width each column takes, per cent.
inline constexpr int kPrintedWidths[kColumnCount] = {11, 14, 14, 6, 7, 38, 10};

// The role that sorting reads.
inline constexpr int kSortRole = Qt::UserRole;

// A record's cell as shown (also in the CSV file and the printout).
QString cellText(const Record& record, Column column);

class JournalTableModel final : public QAbstractTableModel {
    Q_OBJECT
public:
    using QAbstractTableModel::QAbstractTableModel;

    void setRecords(std::vector<Record> records);
    const Record& record(int row) const { return records_.at(static_cast<std::size_t>(row)); }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    std::vector<Record> records_;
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

class JournalFilter final : public QSortFilterProxyModel {
    Q_OBJECT
public:
    explicit JournalFilter(QObject* parent = nullptr);

    // Filters (and sorts) the rows once for the whole selection.
    void setSelection(Selection selection);

    // The records shown, in the order shown.
    std::vector<const Record*> shownRecords() const;

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override;

private:
    const JournalTableModel& table() const;
    Selection selection_;
};

// The header and every row of a model as shown, in the order shown.
QList<QStringList> tableRows(const QAbstractItemModel& model);

}  // namespace journal
