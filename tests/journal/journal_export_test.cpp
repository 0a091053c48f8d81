// SPDX-License-Identifier: GPL-3.0-or-later
// The teacher's table and what leaves it: filtering and sorting, the summary, the CSV file
// read back cell by cell, and the printout as a PDF file with the rows in it.
#include "journal/model/csv.h"
#include "journal/model/journal_table.h"
#include "journal/model/journal_texts.h"
#include "journal/model/report.h"
#include "journal/model/summary.h"
#include "journal_test_support.h"
#include "platform/model/conversions.h"

#include <QPdfWriter>
#include <QPageRanges>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>

using journal::Column;
using journal::Work;
using namespace journal_test;

namespace {

// Takes a local day and hour and stores it in UTC; the CSV check turns it back with toLocalTime,
// so the tests hold in any time zone.
QDateTime at(int day, int hour) { return QDateTime(QDate(2026, 12, day), QTime(hour, 0)).toUTC(); }

// Five records: marks 4 and 5 for wave optics, one right and one wrong Lab6 verdict, and a mark of
// 10 for slide tests. The lower-case name tests case-insensitive search, and one pupil appears
// twice.
std::vector<journal::Record> classRecords()
{
    return {
        record(QStringLiteral("Иванов Иван"), Work::WaveOptics, 4, std::nullopt, QStringLiteral("Вариант 1"), at(1, 9)),
        record(QStringLiteral("Петрова Анна"), Work::WaveOptics, 5, std::nullopt, {}, at(2, 10)),
        record(QStringLiteral("иванова Мария"), Work::Lab6, std::nullopt, true, {}, at(3, 11)),
        record(QStringLiteral("Сидоров Пётр"), Work::Lab6, std::nullopt, false, {}, at(3, 12)),
        record(QStringLiteral("Петрова Анна"), Work::SlideTests, 10, std::nullopt, {}, at(5, 9)),
    };
}

// Splits a CSV text written with ";" and double quotes back into rows of cells.
QList<QStringList> parseCsv(const QString& text)
{
    QList<QStringList> rows;
    QStringList row;
    QString cell;
    bool quoted = false;
    // Inside quotes every character belongs to the cell; outside them ";" ends a cell and CRLF
    // ends a row.
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (quoted) {
            // Inside quotes a doubled quote stands for one quote; checking i + 1 first keeps the
            // look-ahead inside the text.
            if (c == QLatin1Char('"') && i + 1 < text.size() && text[i + 1] == QLatin1Char('"')) {
                cell += c;
                ++i;
            } else if (c == QLatin1Char('"')) {
                quoted = false;
            } else {
                cell += c;
            }
        } else if (c == QLatin1Char('"')) {
            quoted = true;
        } else if (c == QLatin1Char(';')) {
            row << cell;
            cell.clear();
        } else if (c == QLatin1Char('\r') && i + 1 < text.size() && text[i + 1] == QLatin1Char('\n')) {
            row << cell;
            rows << row;
            row.clear();
            cell.clear();
            ++i;
        } else {
            cell += c;
        }
    }
    // A last row not followed by CRLF is not returned.
    return rows;
}

class JournalTableTest : public ::testing::Test {
protected:
    JournalTableTest()
    {
        // A decimal comma is set before anything is formatted, so the summary reads 4,5.
        num::setDecimalSeparator(QLatin1Char(','));
        table.setRecords(classRecords());
        filter.setSourceModel(&table);
    }
    QStringList shownPupils() const
    {
        QStringList pupils;
        for (const journal::Record* r : filter.shownRecords())
            pupils << r->pupil;
        return pupils;
    }
    journal::JournalTableModel table;
    journal::JournalFilter filter;
};

}  // namespace

TEST_F(JournalTableTest, FiltersByDaysWorkAndPartOfAName)
{
    // An empty selection shows all five.
    EXPECT_EQ(filter.rowCount(), 5);
    const QDate from(2026, 12, 2), to(2026, 12, 3);
    // The selection is from, to, work key and part of a name; an empty field restricts nothing.
    // Days 2 to 3 inclusive keep the three records of those days.
    filter.setSelection({from, to, {}, {}});
    EXPECT_EQ(filter.rowCount(), 3);
    filter.setSelection({from, to, journal::workKey(Work::Lab6), {}});
    // Of those three, the two Lab6 records remain.
    EXPECT_EQ(filter.rowCount(), 2);
    // Part of a name, in any case.
    filter.setSelection({from, to, journal::workKey(Work::Lab6), QStringLiteral(" ИВАН ")});
    // " ИВАН " is trimmed and matched in any case, so "иванова" matches; "Иванов Иван" falls on
    // day 1, outside the range.
    EXPECT_EQ(shownPupils(), QStringList{QStringLiteral("иванова Мария")});
    filter.setSelection({{}, {}, {}, QStringLiteral("ИВАН")});
    // With no days or work chosen, both names containing "иван" show.
    EXPECT_EQ(shownPupils(), (QStringList{QStringLiteral("Иванов Иван"), QStringLiteral("иванова Мария")}));
}

TEST_F(JournalTableTest, SortsMarksAsNumbersAndDatesAsDates)
{
    // Sorting descending by mark puts the three marks first; the two Lab6 rows have none.
    filter.sort(static_cast<int>(Column::Mark), Qt::DescendingOrder);
    // 10 before 5 before 4: numbers, not texts; records without a mark last.
    EXPECT_EQ(filter.index(0, static_cast<int>(Column::Mark)).data().toString(), QStringLiteral("10"));
    EXPECT_EQ(filter.index(1, static_cast<int>(Column::Mark)).data().toString(), QStringLiteral("5"));
    EXPECT_EQ(filter.index(2, static_cast<int>(Column::Mark)).data().toString(), QStringLiteral("4"));
    filter.sort(static_cast<int>(Column::When), Qt::DescendingOrder);
    // Day 5 is the latest record.
    EXPECT_EQ(shownPupils().front(), QStringLiteral("Петрова Анна"));
    EXPECT_EQ(filter.index(0, static_cast<int>(Column::Work)).data().toString(), journal::text::kSlideTests);
}

TEST_F(JournalTableTest, SummaryGivesMeanMarksAndRightCounts)
{
    // Grouped by work: wave optics, slide tests and Lab6, so three summaries.
    const auto works = journal::summarise(filter.shownRecords());
    ASSERT_EQ(works.size(), 3u);
    EXPECT_EQ(works[0].work, journal::workKey(Work::WaveOptics));
    // (4 + 5) / 2.
    EXPECT_DOUBLE_EQ(works[0].meanMark(), 4.5);
    // Works with marks give a mean, works with verdicts a count of right answers: one of the two
    // Lab6 verdicts is right.
    EXPECT_EQ(journal::summaryLine(5, works),
              QStringLiteral("Записей: 5. Средняя оценка: Задачи: волновая оптика — 4,5; Тесты — спектры — 10. "
                             "Верно: Лабораторная работа № 6 — 1 из 2."));
}

// Works a newer program wrote come after this program's, and a long list of them is counted,
// not spelled out: the summary stays one line.
TEST(JournalSummary, ManyWorksComeAfterTheKnownOnesAndAreCountedNotListed)
{
    // Twenty works this program does not know, pushed in reverse from work-19 down to work-00,
    // each with a mark of 4.
    std::vector<journal::WorkSummary> works;
    for (int i = 19; i >= 0; --i)
        works.push_back({QStringLiteral("work-%1").arg(i, 2, 10, QLatin1Char('0')), 1, 1, 4.0, 0, 0});
    works.push_back({journal::workKey(Work::Lab6), 1, 0, 0, 1, 1});
    // Known works sort first, then the unknown ones by key: Lab6, work-00, work-01, …
    journal::sortWorks(works);
    EXPECT_EQ(works[0].work, journal::workKey(Work::Lab6));
    EXPECT_EQ(works[1].work, QStringLiteral("work-00"));
    const QString line = journal::summaryLine(21, works);
    // Twelve unknown works are named (work-00 to work-11); the other 20 − 12 = 8 are only counted.
    EXPECT_TRUE(line.contains(QStringLiteral("work-11 — 4; и ещё работ: 8."))) << line.toStdString();
    EXPECT_FALSE(line.contains(QStringLiteral("work-12")));
    // Verdicts come at the end of the line even though Lab6 sorts first.
    EXPECT_TRUE(line.endsWith(QStringLiteral("Верно: Лабораторная работа № 6 — 1 из 1."))) << line.toStdString();
}

TEST_F(JournalTableTest, CsvReadsBackCellByCellAndNeverAsAFormula)
{
    // Each altered cell starts with one of =, @, - or +; the details also carry a ";", quotes and
    // a newline, which force quoting.
    std::vector<journal::Record> records = classRecords();
    records[0].pupil = QStringLiteral("=HYPERLINK(\"http://x\";\"a\")");
    records[1].pupil = QStringLiteral("@SUM(A1)");
    records[2].details = QStringLiteral("-1+2; \"кавычки\"\nвторая строка");
    records[3].pupil = QStringLiteral("+7 905");
    table.setRecords(records);

    // tableRows follows the filter, so the rows come out in its order with the header first.
    const QByteArray file = journal::csvDocument(journal::tableRows(filter));
    // The file starts with the UTF-8 byte order mark, which is cut off before parsing.
    ASSERT_TRUE(file.startsWith("\xEF\xBB\xBF"));
    const QList<QStringList> rows = parseCsv(QString::fromUtf8(file.mid(3)));
    // The header and the five records.
    ASSERT_EQ(rows.size(), 6);
    EXPECT_EQ(rows[0], (QStringList{journal::text::kWhenColumn, journal::text::kPupilColumn, journal::text::kWorkColumn,
                                    journal::text::kMarkColumn, journal::text::kVerdictColumn,
                                    journal::text::kDetailsColumn, journal::text::kComputerColumn}));
    // Times are written in local time as dd.MM.yyyy HH:mm.
    EXPECT_EQ(rows[1][0], at(1, 9).toLocalTime().toString(QStringLiteral("dd.MM.yyyy HH:mm")));
    // Every cell a spreadsheet would run starts with an apostrophe; the rest is as typed.
    EXPECT_EQ(rows[1][1], QStringLiteral("'=HYPERLINK(\"http://x\";\"a\")"));
    EXPECT_EQ(rows[2][1], QStringLiteral("'@SUM(A1)"));
    EXPECT_EQ(rows[3][5], QStringLiteral("'-1+2; \"кавычки\"\nвторая строка"));
    EXPECT_EQ(rows[4][1], QStringLiteral("'+7 905"));
    // The fourth row is the Lab6 record with a true verdict.
    EXPECT_EQ(rows[3][4], journal::text::kRight);
    // The last row is the slide test with a mark of 10.
    EXPECT_EQ(rows[5][3], QStringLiteral("10"));
    // Every row has the full column count, the one whose quoted cell holds a newline included.
    for (const QStringList& row : rows)
        EXPECT_EQ(row.size(), journal::kColumnCount);
}

TEST(JournalCsv, AFormulaBehindSpacesControlsOrFullWidthSignsIsNeutralised)
{
    struct Case {
        QString cell;
        bool neutralised;
    };
    // A formula sign behind spaces, control characters, zero-width or full-width characters is
    // neutralised, and so is a leading tab even without a sign after it. Plain text behind spaces,
    // a sign later in the text, an empty cell and spaces alone are left as they are.
    const Case cases[] = {
        {QStringLiteral(" =1+1"), true},
        {QStringLiteral("\u00A0=1+1"), true},             // no-break space
        {QStringLiteral("\u3000\u2003@SUM(A1)"), true},    // ideographic and em spaces
        {QStringLiteral("\uFF1D1+1"), true},              // full-width =
        {QStringLiteral("\uFF0B7"), true},                // full-width +
        {QStringLiteral("\n=1+1"), true},
        {QString(QChar(0)) + QStringLiteral("=1+1"), true},  // NUL
        {QStringLiteral("\u200B-1"), true},               // zero-width space
        {QStringLiteral("\t1"), true},
        {QStringLiteral("  Иванов"), false},
        {QStringLiteral("1 = 1"), false},
        {QStringLiteral("λ = 0,55"), false},
        {QString(), false},
        {QStringLiteral("   "), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cell.toStdString());
        const QString cell = journal::csvCell(c.cell);
        // Quoting may wrap the cell; what matters is the apostrophe in front of the text.
        const QString unquoted = cell.startsWith(QLatin1Char('"')) ? cell.mid(1, cell.size() - 2) : cell;
        // Neutralising only prepends an apostrophe; the text after it is unchanged.
        EXPECT_EQ(unquoted, c.neutralised ? QLatin1Char('\'') + c.cell : c.cell);
    }
}

// The text of each page of a PDF file, or nothing without pdftotext.
std::optional<QStringList> pdfPages(const QString& pdf)
{
    // Without pdftotext the answer is nullopt; the callers use value(), so they skip first.
    const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    if (pdftotext.isEmpty())
        return std::nullopt;
    QProcess extract;
    // -layout keeps the columns in place, and "-" sends the text to standard output.
    extract.start(pdftotext, {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    // A run longer than 30 s gives an empty list rather than nullopt.
    if (!extract.waitForFinished(30000))
        return QStringList{};
    // pdftotext separates pages with form feeds, which leaves a blank piece after the last page;
    // it is removed below.
    QStringList pages = QString::fromUtf8(extract.readAllStandardOutput()).split(QLatin1Char('\f'));
    if (!pages.isEmpty() && pages.back().trimmed().isEmpty())
        pages.removeLast();
    return pages;
}

TEST_F(JournalTableTest, PrintoutIsAPdfWithTheHeaderAndEveryRow)
{
    // Skipped without pdftotext, since pdfPages(...).value() would throw.
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        GTEST_SKIP() << "pdftotext (poppler-utils, installed by scripts/setup.sh) is missing";
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("journal.pdf"));
    journal::ReportContent content;
    // A fixed print time makes the printed line predictable.
    content.printedAt = QDateTime(QDate(2026, 12, 9), QTime(14, 5));
    content.selection = QStringLiteral("с 01.12.2026 по 09.12.2026");
    content.works = journal::summarise(filter.shownRecords());
    content.summary = journal::summaryLine(5, content.works);
    content.table = &filter;
    {
        // The writer lives in a scope, so the file is complete before it is read.
        QPdfWriter writer(pdf);
        writer.setPageOrientation(QPageLayout::Landscape);  // as the window prints
        ASSERT_TRUE(journal::paintReport(content, writer));
    }
    ASSERT_TRUE(bytes(pdf).startsWith("%PDF-"));
    // Pages are joined, so a row on any page counts.
    const QString text = pdfPages(pdf).value().join(QLatin1Char('\f'));
    EXPECT_TRUE(text.contains(journal::text::kReportTitle));
    EXPECT_TRUE(text.contains(QStringLiteral("Напечатано 09.12.2026 14:05")));
    EXPECT_TRUE(text.contains(QStringLiteral("Отбор: с 01.12.2026 по 09.12.2026")));
    for (const journal::Record& r : classRecords())
        EXPECT_TRUE(text.contains(r.pupil)) << r.pupil.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Записей: 5.")));
}

// Many rows run over pages, each page under the columns' header and the title on the first
// only; a row taller than a page is cut and ends in "…"; a range of pages prints just those.
TEST_F(JournalTableTest, ManyRowsRunOverPagesEachUnderTheHeaderAndARangePrintsOnlyItsPages)
{
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        GTEST_SKIP() << "pdftotext (poppler-utils, installed by scripts/setup.sh) is missing";
    // Ninety rows fill at least three landscape pages.
    constexpr int kRows = 90;
    std::vector<journal::Record> records;
    for (int i = 0; i < kRows; ++i)
        records.push_back(record(QStringLiteral("Ученик-%1").arg(i, 3, 10, QLatin1Char('0')), Work::Lab4, 4,
                                 std::nullopt, {}, at(1, 9).addSecs(i * 60)));
    // 14 characters × 400, about 5600, and then КОНЕЦ: longer than a page, so it is cut and КОНЕЦ
    // never prints.
    records[40].details = QStringLiteral("длинный ответ ").repeated(400) + QStringLiteral("КОНЕЦ");
    table.setRecords(records);
    journal::ReportContent content;
    content.printedAt = QDateTime(QDate(2026, 12, 9), QTime(14, 5));
    content.table = &filter;
    QTemporaryDir dir;
    // An empty range prints every page.
    const auto print = [&](const QString& name, const QPageRanges& ranges) {
        const QString pdf = dir.filePath(name);
        QPdfWriter writer(pdf);
        writer.setPageOrientation(QPageLayout::Landscape);
        writer.setPageRanges(ranges);
        EXPECT_TRUE(journal::paintReport(content, writer));
        return pdfPages(pdf).value();
    };

    const QStringList pages = print(QStringLiteral("all.pdf"), {});
    ASSERT_GE(pages.size(), 3);
    QStringList pupilsInOrder;
    for (int p = 0; p < pages.size(); ++p) {
        SCOPED_TRACE(p + 1);
        // The title is on the first page only; the column header is on every page.
        EXPECT_EQ(pages[p].contains(journal::text::kReportTitle), p == 0);
        EXPECT_TRUE(pages[p].contains(journal::text::kDetailsColumn));
        const QRegularExpression pupil(QStringLiteral("Ученик-\\d{3}"));
        for (auto found = pupil.globalMatch(pages[p]); found.hasNext();)
            pupilsInOrder << found.next().captured();
    }
    QStringList expected;
    for (const journal::Record& r : records)
        expected << r.pupil;
    // Each pupil appears once and in order across the pages, so no row is lost or repeated at a
    // page break.
    EXPECT_EQ(pupilsInOrder, expected);
    const QString all = pages.join(QLatin1Char('\f'));
    EXPECT_FALSE(all.contains(QStringLiteral("КОНЕЦ")));
    // U+2026, the ellipsis that ends the row cut short.
    EXPECT_TRUE(all.contains(QChar(0x2026)));

    QPageRanges second;
    // Page numbers in QPageRanges start at 1, so this is the second page.
    second.addPage(2);
    const QStringList printed = print(QStringLiteral("second.pdf"), second);
    ASSERT_EQ(printed.size(), 1);
    // A range prints its page exactly as it appears in the full printout.
    EXPECT_EQ(printed[0], pages[1]);
}
