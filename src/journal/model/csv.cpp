// SPDX-License-Identifier: GPL-3.0-or-later
#include "journal/model/csv.h"

namespace journal {

namespace {

// The characters a spreadsheet starts a formula with, also in their full-width forms, which
// some spreadsheets fold to the narrow ones.
const QString kFormulaStarts = QStringLiteral("=+-@\uFF1D\uFF0B\uFF0D\uFF20");

// Characters that a spreadsheet may skip before a formula: spaces of every kind (also the
// no-break one), line breaks, tabs, NUL and other control or invisible format characters.
bool skippedBeforeFormula(QChar c)
{
    return c.isSpace() || c.category() == QChar::Other_Control || c.category() == QChar::Other_Format;
}

bool looksLikeFormula(const QString& text)
{
    for (QChar c : text) {
        if (kFormulaStarts.contains(c))
            return true;
        if (!skippedBeforeFormula(c))
            return false;
    }
    return false;
}

}  // namespace

QString csvCell(const QString& text)
{
    QString cell = text;
    // A leading tab or carriage return gets one whatever follows: spreadsheets treat both
    // as cell or line separators when a cell is pasted.
    if (looksLikeFormula(cell) || (!cell.isEmpty() && (cell.front() == QLatin1Char('\t') || cell.front() == QLatin1Char('\r'))))
        cell.prepend(QLatin1Char('\''));
    const bool quoted = cell.contains(QLatin1Char(';')) || cell.contains(QLatin1Char('"')) ||
                        cell.contains(QLatin1Char('\n')) || cell.contains(QLatin1Char('\r'));
    if (!quoted)
        return cell;
    cell.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + cell + QLatin1Char('"');
}

QByteArray csvDocument(const QList<QStringList>& rows)
{
    QString text;
    for (const QStringList& row : rows) {
        QStringList cells;
        cells.reserve(row.size());
        for (const QString& cell : row)
            cells << csvCell(cell);
        text += cells.join(QLatin1Char(';')) + QStringLiteral("\r\n");
    }
    return QByteArrayLiteral("\xEF\xBB\xBF") + text.toUtf8();
}

}  // namespace journal
