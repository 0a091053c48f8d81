// SPDX-License-Identifier: GPL-3.0-or-later
// libvolnetika_journal: the class journal's SQLite files and printing, which the program
// loads on first use (journal/journal_library.h). Its one exported function hands out the
// library's only object.
#include "journal/model/sqlite_journal.h"
#include "journal/journal_library.h"

#include <QPrintDialog>
#include <QPrinter>
#include <QTextDocument>

namespace {

class SqliteJournalLibrary final : public JournalLibrary {
public:
    std::unique_ptr<journal::Journal> openJournal(journal::JournalPlace place) override
    {
        return std::make_unique<journal::SqliteJournal>(std::move(place),
                                                        [] { return QDateTime::currentDateTimeUtc(); });
    }

    Printing print(QTextDocument& document, const QString& name, QPageLayout::Orientation orientation,
                   QWidget* parent) override
    {
        QPrinter printer(QPrinter::HighResolution);
        printer.setDocName(name);
        printer.setPageOrientation(orientation);
        QPrintDialog dialog(&printer, parent);
        if (dialog.exec() != QDialog::Accepted)
            return Printing::Cancelled;
        document.print(&printer);
        return printer.printerState() == QPrinter::Error ? Printing::Failed : Printing::Printed;
    }
};

}  // namespace

extern "C" Q_DECL_EXPORT JournalLibrary* volnetikaJournalLibrary()
{
    static SqliteJournalLibrary library;
    return &library;
}
