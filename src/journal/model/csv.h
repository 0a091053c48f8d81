// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The journal as a CSV file that a Russian spreadsheet opens as columns: UTF-8 with a
// byte-order mark, ";" between cells (a comma is the decimal separator there), CRLF.

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

namespace journal {

// One cell: quoted when it holds ";", a quote or a line break. A cell that a spreadsheet
// would take for a formula (=, +, -, @ or their full-width forms, after any spaces, line
// breaks or control characters; or a leading tab or carriage return) gets an apostrophe in
// front, so that a pupil's name or answer is never run as one.
QString csvCell(const QString& text);

// The rows (the first one the header) as a whole file.
QByteArray csvDocument(const QList<QStringList>& rows);

}  // namespace journal
