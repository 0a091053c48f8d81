// SPDX-License-Identifier: GPL-3.0-or-later
#include "journal/model/journal_table.h"

#include "journal/model/journal_texts.h"

#include <QCollator>
#include <QColor>
#include <algorithm>
#include <array>
#include <limits>
#include <numeric>

namespace journal {

namespace {

// Offsets are cached per UTC hour, and an hour's number is floorDiv(ms, kMsPerHour). A day's
// number is floorDiv of the local milliseconds by kMsPerDay, plus kEpochJulianDay.
constexpr qint64 kMsPerHour = 3600 * 1000;
constexpr qint64 kMsPerDay = 24 * kMsPerHour;
// QDate's Julian day number of 1 January 1970.
constexpr qint64 kEpochJulianDay = 2440588;
// A record whose time cannot be read sorts first and falls outside every range of days.
constexpr qint64 kNoTime = std::numeric_limits<qint64>::min();

// Marked records are written in this colour.
const QColor kDoubtColour(0xA0, 0x00, 0x00);

// In the language installed now: a table kept from an earlier language would keep its words.
std::array<QString, kColumnCount> headers()
{
    return {
        text::kWhenColumn,   text::kPupilColumn,   text::kWorkColumn,     text::kMarkColumn,
        text::kVerdictColumn, text::kDetailsColumn, text::kComputerColumn,
    };
}

// Rounds toward minus infinity, where C++ division truncates toward zero. For example,
// floorDiv(-1, 3600000) is 0 - 1 = -1, so a time one millisecond before 1970 falls in hour -1, not
// hour 0.
qint64 floorDiv(qint64 a, qint64 b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0))); }

// In these columns, sorting goes by collated text ranks (rankTexts) instead of numeric keys. A
// file's new texts can shift every old rank.
bool textColumn(Column column)
{
    return column == Column::Pupil || column == Column::Work || column == Column::Details || column == Column::Computer;
}

}  // namespace

// An absent mark or verdict gives an empty cell. A Column value outside the switch also gives an
// empty string.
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

// The lines come in a fixed order, whichever flags are set, so the same doubts always read the
// same way.
QString doubtText(Doubts doubts)
{
    QStringList lines;
    if (doubts.testFlag(Doubt::OtherComputer))
        lines << text::kDoubtOtherComputer;
    if (doubts.testFlag(Doubt::IdRepeats))
        lines << text::kDoubtIdRepeats;
    if (doubts.testFlag(Doubt::TextCut))
        lines << text::kDoubtTextCut;
    if (doubts.testFlag(Doubt::SealBroken))
        lines << text::kDoubtSealBroken;
    return lines.join(QLatin1Char('\n'));
}

// Every interned id and count is dropped together with the merge, inside the reset, so no view
// reads a row of the old records. offsetByHour_ is kept because its values depend on the hour
// alone, not on the records.
void JournalTableModel::setRecords(std::vector<Record> records)
{
    beginResetModel();
    merge_ = RecordMerge();
    keys_.clear();
    pupilIds_.clear();
    pupils_.clear();
    workIds_.clear();
    works_.clear();
    doubtful_ = 0;
    merge_.add(std::move(records));
    addKeys(0);
    countDoubts(0);
    rows_ = static_cast<int>(keys_.size());
    endResetModel();
}

void JournalTableModel::clear() { setRecords({}); }

std::vector<RecordMerge::Added> JournalTableModel::addFiles(std::vector<std::vector<Record>> files)
{
    // The merge changes the records first; the view learns of the new rows just after, and
    // until then rowCount() gives the rows it knows.
    const std::size_t before = merge_.size();
    // One entry per file, in the order of `files`. earlierChanged collects whether any file
    // altered records that were already merged.
    std::vector<RecordMerge::Added> added;
    bool earlierChanged = false;
    for (std::vector<Record>& records : files) {
        added.push_back(merge_.add(std::move(records)));
        earlierChanged = earlierChanged || added.back().earlierChanged;
    }
    addKeys(before);
    // When an earlier record changed, its doubts may have changed too, so all records are
    // recounted from 0. Otherwise only the new ones are counted.
    countDoubts(earlierChanged ? 0 : before);
    const int total = static_cast<int>(keys_.size());
    // Rows only grow here. If no file brought a new record, no insertion is announced.
    if (total > rows_) {
        beginInsertRows({}, rows_, total - 1);
        rows_ = total;
        endInsertRows();
    }
    // Which earlier rows changed is not tracked, so every row that existed before is reported
    // changed, across all columns.
    if (earlierChanged && before > 0)
        emit dataChanged(index(0, 0), index(static_cast<int>(before) - 1, kColumnCount - 1));
    return added;
}

// Interns a text as a dense number, where texts[id] is the text. For example, "A" gives 0, "B"
// gives 1, and "A" again gives 0 with nothing stored.
qint32 JournalTableModel::idOf(const QString& text, QHash<QString, qint32>& ids, std::vector<QString>& texts)
{
    auto found = ids.constFind(text);
    if (found == ids.cend()) {
        found = ids.insert(text, static_cast<qint32>(texts.size()));
        texts.push_back(text);
    }
    return *found;
}

void JournalTableModel::addKeys(std::size_t from)
{
    // Keys before `from` stay as they are. Keys from `from` on are computed again from the merge.
    keys_.resize(from);
    if (merge_.size() > keys_.capacity())
        keys_.reserve(std::max(merge_.size(), keys_.capacity() * 3 / 2));  // grown by half, not moved per file
    for (std::size_t i = from; i < merge_.size(); ++i) {
        const Record& r = merge_.record(i);
        // A record whose time is invalid keeps kNoTime and kNoDay. It sorts first by time and is
        // left out of any range of days with a set start.
        Keys keys{kNoTime, kNoDay, idOf(r.pupil, pupilIds_, pupils_), idOf(r.work, workIds_, works_),
                  r.mark ? *r.mark : kNoMark, static_cast<qint8>(r.right ? (*r.right ? 1 : 0) : -1)};
        if (r.recordedAt.isValid()) {
            const qint64 ms = r.recordedAt.toMSecsSinceEpoch();
            // The UTC hour of this record is the cache key. The local offset is looked up once per
            // hour, at the hour's start, in milliseconds.
            const qint64 hour = floorDiv(ms, kMsPerHour);
            auto offset = offsetByHour_.constFind(hour);
            if (offset == offsetByHour_.cend())
                offset = offsetByHour_.insert(
                    hour,
                    qint64(QDateTime::fromMSecsSinceEpoch(hour * kMsPerHour, Qt::UTC).toLocalTime().offsetFromUtc()) * 1000);
            keys.when = ms;
            // Example: at ms = 0 with an offset of +3 h, 10800000 / 86400000 gives 0, so the day
            // is 2440588, which is 1 January 1970. At ms = -1 with offset 0, floorDiv gives -1 and
            // the day is 2440587.
            keys.localDay = static_cast<qint32>(floorDiv(ms + *offset, kMsPerDay) + kEpochJulianDay);
        }
        keys_.push_back(keys);
    }
}

// Counts the marked records from `from` on (0: all of them afresh).
void JournalTableModel::countDoubts(std::size_t from)
{
    // With 0, the running count starts afresh. Otherwise records from `from` on are added to the
    // count already held.
    if (from == 0)
        doubtful_ = 0;
    for (std::size_t i = from; i < merge_.size(); ++i)
        doubtful_ += merge_.record(i).doubts ? 1 : 0;
}

// Gives rows_, not the merge's size. Between a merge and its beginInsertRows, views see only the
// rows already announced.
int JournalTableModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : rows_; }

int JournalTableModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : kColumnCount; }

QVariant JournalTableModel::data(const QModelIndex& index, int role) const
{
    // Also rejects rows that are merged but not yet announced through rowCount().
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    const Record& r = record(index.row());
    const auto column = static_cast<Column>(index.column());
    switch (role) {
    case Qt::DisplayRole:
    case Qt::AccessibleTextRole: return cellText(r, column);
    // The Details column shows its full text. Every column adds the doubt lines of a marked
    // record.
    case Qt::ToolTipRole: {
        QStringList lines;
        if (column == Column::Details && !r.details.isEmpty())
            lines << r.details;
        if (r.doubts)
            lines << doubtText(r.doubts);
        return lines.isEmpty() ? QVariant() : QVariant(lines.join(QLatin1Char('\n')));
    }
    case Qt::AccessibleDescriptionRole: return r.doubts ? QVariant(doubtText(r.doubts)) : QVariant();
    case Qt::ForegroundRole: return r.doubts ? QVariant(kDoubtColour) : QVariant();
    case Qt::TextAlignmentRole:
        return column == Column::Mark ? QVariant(Qt::AlignCenter) : QVariant(Qt::AlignLeft | Qt::AlignVCenter);
    default: return {};
    }
}

QVariant JournalTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    // Vertical headers and other roles go to the base class.
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 || section >= kColumnCount)
        return QAbstractTableModel::headerData(section, orientation, role);
    return headers()[static_cast<std::size_t>(section)];
}

// No source exists yet, so setSelection only sets the open day bounds and returns early.
JournalFilter::JournalFilter(QObject* parent) : QAbstractProxyModel(parent) { setSelection({}); }

const JournalTableModel& JournalFilter::table() const { return *table_; }

void JournalFilter::setSourceModel(QAbstractItemModel* source)
{
    // The static_cast below relies on this assertion alone, and it is checked only in debug
    // builds.
    Q_ASSERT(qobject_cast<JournalTableModel*>(source));
    beginResetModel();
    // Signals from the old source must stop reaching this proxy before the new source is
    // connected.
    if (sourceModel())
        disconnect(sourceModel(), nullptr, this, nullptr);
    QAbstractProxyModel::setSourceModel(source);
    table_ = static_cast<const JournalTableModel*>(source);
    connect(source, &QAbstractItemModel::modelAboutToBeReset, this, &JournalFilter::beginResetModel);
    connect(source, &QAbstractItemModel::modelReset, this, [this] {
        rebuild();
        endResetModel();
    });
    // New source rows can land anywhere in the sorted order, so the proxy resets itself instead of
    // announcing inserted rows.
    connect(source, &QAbstractItemModel::rowsInserted, this, [this](const QModelIndex& /*parent*/, int first, int last) {
        beginResetModel();
        takeAppended(first, last);
        endResetModel();
    });
    // No ranges are mapped here: every shown row is reported changed. Rows are neither filtered
    // nor sorted again.
    connect(source, &QAbstractItemModel::dataChanged, this, [this] {
        if (rowCount() > 0)
            emit dataChanged(index(0, 0), index(rowCount() - 1, kColumnCount - 1));
    });
    rebuild();
    endResetModel();
}

void JournalFilter::setSelection(Selection selection)
{
    // A part made only of spaces becomes empty, which means every name.
    selection.namePart = selection.namePart.trimmed();
    selection_ = std::move(selection);
    // A record whose time could not be read is in no range of days but the open one.
    fromDay_ = selection_.from.isValid() ? selection_.from.toJulianDay() : kNoTime;
    // kNoDay is the qint32 minimum. It lies below every real day, so a set start excludes it, but
    // it is not below kNoTime, so an open start lets it through.
    toDay_ = selection_.to.isValid() ? selection_.to.toJulianDay() : std::numeric_limits<qint64>::max();
    // The name part may have changed, so every pupil is tested again in filterSorted.
    pupilShown_.clear();
    if (!sourceModel())
        return;
    beginResetModel();
    filterSorted();
    endResetModel();
}

void JournalFilter::sort(int column, Qt::SortOrder order)
{
    // A column outside 0..kColumnCount-1, such as -1, means source order with no sorting.
    sortColumn_ = column >= 0 && column < kColumnCount ? column : -1;
    sortOrder_ = order;
    if (!sourceModel())
        return;
    beginResetModel();
    rebuild();
    endResetModel();
}

// Every row sorted afresh: a new source, a new sort column.
void JournalFilter::rebuild()
{
    pupilShown_.clear();  // the source's names may have been replaced
    sorted_.resize(static_cast<std::size_t>(table().rowCount()));
    // Before sorting, the order is every source row 0..n-1 in the order it was read.
    std::iota(sorted_.begin(), sorted_.end(), 0);
    if (sortColumn_ >= 0) {
        rankTexts();
        std::stable_sort(sorted_.begin(), sorted_.end(), [this](int a, int b) { return lessThan(a, b); });
    }
    filterSorted();
}

// Rows added at the end of the source (a file read): sorted among themselves and merged in.
void JournalFilter::takeAppended(int first, int last)
{
    // For text columns, the ranks of old rows must be recomputed, so the whole order is rebuilt.
    if (sortColumn_ >= 0 && textColumn(static_cast<Column>(sortColumn_))) {
        rebuild();  // new texts change the ranks of the old ones
        return;
    }
    // For numeric columns, old keys never change. Sorting only the appended tail and merging it
    // with the sorted head costs k log k + n, not n log n.
    const auto middle = static_cast<std::ptrdiff_t>(sorted_.size());
    for (int row = first; row <= last; ++row)
        sorted_.push_back(row);
    if (sortColumn_ >= 0) {
        const auto less = [this](int a, int b) { return lessThan(a, b); };
        std::stable_sort(sorted_.begin() + middle, sorted_.end(), less);
        std::inplace_merge(sorted_.begin(), sorted_.begin() + middle, sorted_.end(), less);
    }
    filterSorted();
}

// The place of each row's text among the column's texts, in the order of the teacher's
// language, each distinct text compared once through its collation key.
void JournalFilter::rankTexts()
{
    // Numeric columns leave rank_ empty, and lessThan does not read it for them.
    rank_.clear();
    const auto column = static_cast<Column>(sortColumn_);
    if (!textColumn(column))
        return;
    const int rows = table().rowCount();
    // Each distinct text is collated once. textOfRow holds each row's index into texts.
    QHash<QString, int> distinct;
    std::vector<QString> texts;
    std::vector<int> textOfRow(static_cast<std::size_t>(rows));
    for (int row = 0; row < rows; ++row) {
        const QString text = cellText(table().record(row), column);
        auto found = distinct.constFind(text);
        if (found == distinct.cend()) {
            found = distinct.insert(text, static_cast<int>(texts.size()));
            texts.push_back(text);
        }
        textOfRow[static_cast<std::size_t>(row)] = *found;
    }
    QCollator collator;
    // The collator uses the default locale and ignores case.
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    std::vector<QCollatorSortKey> keys;
    keys.reserve(texts.size());
    for (const QString& text : texts)
        keys.push_back(collator.sortKey(text));
    std::vector<int> order(texts.size());
    std::iota(order.begin(), order.end(), 0);
    // Texts that compare equal, such as ones differing only in case, keep their first-seen order
    // here. They still get different ranks, so their rows are not interleaved.
    std::stable_sort(order.begin(), order.end(), [&keys](int a, int b) {
        return keys[static_cast<std::size_t>(a)].compare(keys[static_cast<std::size_t>(b)]) < 0;
    });
    // Inverts the sorted order. For example, texts ["b","a"] give order [1,0], so "a" gets rank 0
    // and "b" gets rank 1.
    std::vector<int> rankOfText(texts.size());
    for (std::size_t i = 0; i < order.size(); ++i)
        rankOfText[static_cast<std::size_t>(order[i])] = static_cast<int>(i);
    rank_.resize(static_cast<std::size_t>(rows));
    for (int row = 0; row < rows; ++row)
        rank_[static_cast<std::size_t>(row)] = rankOfText[static_cast<std::size_t>(textOfRow[static_cast<std::size_t>(row)])];
}

// By the sort column's value, rows of equal value in the order they were read.
bool JournalFilter::lessThan(int a, int b) const
{
    const auto key = [this](int row) -> qint64 {
        switch (static_cast<Column>(sortColumn_)) {
        case Column::When: return table().when(row);
        case Column::Mark: {
            const std::optional<int>& mark = table().record(row).mark;
            // An absent mark or verdict gives -1, below every 0 or above, so such rows come first
            // when ascending.
            return mark ? *mark : -1;
        }
        case Column::Verdict: {
            const std::optional<bool>& right = table().record(row).right;
            return right ? (*right ? 1 : 0) : -1;
        }
        default: return rank_[static_cast<std::size_t>(row)];
        }
    };
    const qint64 ka = key(a);
    const qint64 kb = key(b);
    // Descending order reverses only the key comparison. Ties still fall to the lower source row,
    // so read order holds both ways.
    if (ka != kb)
        return sortOrder_ == Qt::AscendingOrder ? ka < kb : ka > kb;
    return a < b;
}

bool JournalFilter::accepts(int sourceRow) const
{
    const JournalTableModel::Keys& keys = table().keys(sourceRow);
    // For example, when only `to` is set, fromDay_ is kNoTime, and rows with kNoDay pass through
    // this check.
    if (keys.localDay < fromDay_ || keys.localDay > toDay_)
        return false;
    // Compares the interned work text exactly. An empty selection's work accepts every work.
    if (!selection_.work.isEmpty() && table().works()[static_cast<std::size_t>(keys.work)] != selection_.work)
        return false;
    // pupilShown_ must have an entry for every pupil id. filterSorted fills it before it calls
    // accepts.
    return pupilShown_[static_cast<std::size_t>(keys.pupil)] != 0;
}

void JournalFilter::filterSorted()
{
    // Names that came since the last time: each looked at once.
    for (qint32 id = static_cast<qint32>(pupilShown_.size()); id < table().pupilCount(); ++id)
        pupilShown_.push_back(selection_.namePart.isEmpty() || table().pupil(id).contains(selection_.namePart, Qt::CaseInsensitive));
    shown_.clear();
    // Every source row starts hidden, marked -1, and becomes visible only when it is accepted
    // below.
    shownRow_.assign(sorted_.size(), -1);
    for (int row : sorted_) {
        if (accepts(row)) {
            shownRow_[static_cast<std::size_t>(row)] = static_cast<int>(shown_.size());
            shown_.push_back(row);
        }
    }
}

// Builds one slot per distinct work id, indexed by keys.work, and adds up each shown row's counts.
// Works with no shown record are then dropped, and the rest sorted by sortWorks.
std::vector<WorkSummary> JournalFilter::shownSummary() const
{
    std::vector<WorkSummary> works(table().works().size());
    for (std::size_t id = 0; id < works.size(); ++id)
        works[id].work = table().works()[id];
    for (int row : shown_) {
        const JournalTableModel::Keys& keys = table().keys(row);
        WorkSummary& w = works[static_cast<std::size_t>(keys.work)];
        ++w.records;
        if (keys.mark != JournalTableModel::kNoMark) {
            ++w.marked;
            w.markSum += keys.mark;
        }
        if (keys.right >= 0) {
            ++w.judged;
            // right is 0 or 1 here, so the sum counts the right verdicts.
            w.right += keys.right;
        }
    }
    std::erase_if(works, [](const WorkSummary& w) { return w.records == 0; });
    sortWorks(works);
    return works;
}

// Pointers into the source's records, in the order the rows are shown.
std::vector<const Record*> JournalFilter::shownRecords() const
{
    std::vector<const Record*> shown;
    shown.reserve(shown_.size());
    for (int row : shown_)
        shown.push_back(&table().record(row));
    return shown;
}

QModelIndex JournalFilter::index(int row, int column, const QModelIndex& parent) const
{
    if (parent.isValid() || row < 0 || row >= rowCount() || column < 0 || column >= kColumnCount)
        return {};
    return createIndex(row, column);
}

QModelIndex JournalFilter::parent(const QModelIndex& /*child*/) const { return {}; }

int JournalFilter::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(shown_.size());
}

int JournalFilter::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : kColumnCount; }

bool JournalFilter::hasChildren(const QModelIndex& parent) const { return !parent.isValid() && !shown_.empty(); }

QModelIndex JournalFilter::mapToSource(const QModelIndex& proxyIndex) const
{
    if (!proxyIndex.isValid() || !sourceModel())
        return {};
    return sourceModel()->index(shown_[static_cast<std::size_t>(proxyIndex.row())], proxyIndex.column());
}

QModelIndex JournalFilter::mapFromSource(const QModelIndex& sourceIndex) const
{
    // A source row that is hidden, or beyond the rows this proxy has taken in, maps to an invalid
    // index.
    if (!sourceIndex.isValid() || static_cast<std::size_t>(sourceIndex.row()) >= shownRow_.size())
        return {};
    const int row = shownRow_[static_cast<std::size_t>(sourceIndex.row())];
    return row < 0 ? QModelIndex() : index(row, sourceIndex.column());
}

QVariant JournalFilter::headerData(int section, Qt::Orientation orientation, int role) const
{
    // Column headers come from the source, so they follow its language.
    if (orientation == Qt::Horizontal && sourceModel())
        return sourceModel()->headerData(section, orientation, role);
    return QAbstractProxyModel::headerData(section, orientation, role);
}

// Reads the model through its own rows and display texts. On a JournalFilter, this gives only the
// shown rows, sorted. The first list holds the headers.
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
