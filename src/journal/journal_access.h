// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the teacher's window and the recorder need of the class journal: the journal of this
// run and a printer. The program's is a JournalService; the tests' fake services give one
// in a temporary folder.

#include "journal/journal_library.h"

#include <QPageLayout>
#include <QString>

namespace journal {
class Journal;
}

class JournalAccess {
public:
    virtual ~JournalAccess() = default;
    // The class journal of this run (made on first use, in the place the teacher's setting
    // "journal/folder" names).
    virtual journal::Journal& journal() = 0;
    // Lets the user choose a printer or a PDF file and paints the printout on pages of that
    // orientation (the dialog may turn them), under that name in the printer's queue.
    virtual Printing print(const PaintPages& paint, const QString& name, QPageLayout::Orientation orientation) = 0;
};
