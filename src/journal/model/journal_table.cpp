// SPDX-License-Identifier: GPL-3.0-or-later
#include "journal/model/journal_table.h"

#include "journal/model/journal_texts.h"

#include <array>

namespace journal {

namespace {

const std::array<QString, kColumnCount>& headers()
{
    static const std::array<QString, kColumnCount> texts{
        text::kWhenColumn,   text::kPupilColumn,   text::kWorkColumn,     text::kMarkColumn,
        text::kVerdictColumn, text::kDetailsColumn, text::kComputerColumn,
    };
    return texts;
}

QVariant sortValue(const Record& r, Column column)
{
    switch (column) {
    case Column::When: return r.recordedAt;
    case Column::Mark: return r.mark ? *r.mark : -1;
    default: return cellText(r, column);
    }
}

}  // namespace

QString cellText(const Record& r, Column column)
{
    switch (column) {
    case Column::When: return r.recordedAt.toLocalTime().toString(text::kDateTimeFormat);
    case Column::Pupil: return r.pupil;
    case Column::Work: return workTitle(r.work);
    case Column::Mark: return r.mark ? QString::number(*r.mark) : QString();
    case Column::Verdict: return r.right ? (*r.right ? text::kRight : text::kWrong) : QString();
    case Column::Details: return r.details;
    case Column::Computer: return r.computer;
    }
    return {};
}

void JournalTableModel::setRecords(std::vector<Record> records)
{
    beginResetModel();
    records_ = std::move(records);
    endResetModel();
}

int JournalTableModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(records_.size());
}

int JournalTableModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : kColumnCount; }

QVariant JournalTableModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    const Record& r = record(index.row());
    const auto column = static_cast<Column>(index.column());
    switch (role) {
    case Qt::DisplayRole:
    case Qt::AccessibleTextRole: return cellText(r, column);
    case Qt::ToolTipRole: return column == Column::Details ? QVariant(r.details) : QVariant();
    case Qt::TextAlignmentRole:
        return column == Column::Mark ? QVariant(Qt::AlignCenter) : QVariant(Qt::AlignLeft | Qt::AlignVCenter);
    case kSortRole: return sortValue(r, column);
    default: return {};
    }
}

QVariant JournalTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 || section >= kColumnCount)
        return QAbstractTableModel::headerData(section, orientation, role);
    return headers()[static_cast<std::size_t>(section)];
}

JournalFilter::JournalFilter(QObject* parent) : QSortFilterProxyModel(parent)
{
    setSortRole(kSortRole);
    setSortLocaleAware(true);
    setSortCaseSensitivity(Qt::CaseInsensitive);
}

void JournalFilter::setSelection(Selection selection)
{
    selection.namePart = selection.namePart.trimmed();
    selection_ = std::move(selection);
    invalidateFilter();
}

const JournalTableModel& JournalFilter::table() const { return static_cast<const JournalTableModel&>(*sourceModel()); }

bool JournalFilter::filterAcceptsRow(int sourceRow, const QModelIndex& /*sourceParent*/) const
{
    const Record& r = table().record(sourceRow);
    const Selection& s = selection_;
    const QDate day = r.recordedAt.toLocalTime().date();
    if ((s.from.isValid() && day < s.from) || (s.to.isValid() && day > s.to))
        return false;
    if (!s.work.isEmpty() && r.work != s.work)
        return false;
    return s.namePart.isEmpty() || r.pupil.contains(s.namePart, Qt::CaseInsensitive);
}

std::vector<const Record*> JournalFilter::shownRecords() const
{
    std::vector<const Record*> shown;
    shown.reserve(static_cast<std::size_t>(rowCount()));
    for (int row = 0; row < rowCount(); ++row)
        shown.push_back(&table().record(mapToSource(index(row, 0)).row()));
    return shown;
}

QList<QStringList> tableRows(const QAbstractItemModel& model)
{
    QList<QStringList> rows;
    QStringList header;
    for (int c = 0; c < model.columnCount(); ++c)
        header << model.headerData(c, Qt::Horizontal, Qt::DisplayRole).toString();
    rows << header;
    for (int r = 0; r < model.rowCount(); ++r) {
        QStringList row;
        for (int c = 0; c < model.columnCount(); ++c)
            row << model.index(r, c).data(Qt::DisplayRole).toString();
        rows << row;
    }
    return rows;
}

}  // namespace journal
