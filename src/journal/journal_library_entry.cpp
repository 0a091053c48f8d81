// SPDX-License-Identifier: GPL-3.0-or-later
// libvolnetika_journal: the class journal's SQLite files and printing, which the program
// loads on first use (journal/journal_library.h). Its one exported function hands out the
// library's only object.
#include "journal/model/sqlite_journal.h"
#include "journal/journal_library.h"
#include "journal/model/teacher_key.h"

#include <QPrintDialog>
#include <QPrinter>

namespace {

// The library's only JournalLibrary, handed out by volnetikaJournalLibrary.
class SqliteJournalLibrary final : public JournalLibrary {
public:
    std::unique_ptr<journal::Journal> openJournal(journal::JournalPlace place) override
    {
        // The journal's clock reads the system's time in UTC on each call.
        return std::make_unique<journal::SqliteJournal>(std::move(place),
                                                        [] { return QDateTime::currentDateTimeUtc(); });
    }

    std::optional<journal::TeacherCredentials> makeTeacherCredentials(const QString& password) override
    {
        // A null key means the cryptography library could not make one, and the caller gets
        // nullopt.
        const std::shared_ptr<journal::TeacherKey> key = journal::TeacherKey::generate();
        if (!key)
            return std::nullopt;
        QByteArray typed = password.toUtf8();
        std::optional<journal::TeacherCredentials> credentials = key->protect(typed);
        // The UTF-8 copy of the password is overwritten with zeros before it is released.
        typed.fill('\0');
        return credentials;
    }

    Printing print(const PaintPages& paint, const QString& name, QPageLayout::Orientation orientation,
                   QWidget* parent) override
    {
        QPrinter printer(QPrinter::HighResolution);
        printer.setDocName(name);
        printer.setPageOrientation(orientation);
        QPrintDialog dialog(&printer, parent);
        if (dialog.exec() != QDialog::Accepted)
            return Printing::Cancelled;
        // Unless the user chose a page range, the ranges are emptied so that the whole printout is
        // printed.
        if (printer.printRange() != QPrinter::PageRange)
            printer.setPageRanges({});
        if (!paint(printer))
            return Printing::Failed;
        // Painting can succeed while the printer still ends in its error state; that also counts
        // as Failed.
        return printer.printerState() == QPrinter::Error ? Printing::Failed : Printing::Printed;
    }
};

}  // namespace

// extern "C" keeps the name unmangled, so that resolve() finds it by kJournalLibraryEntry.
extern "C" Q_DECL_EXPORT JournalLibrary* volnetikaJournalLibrary()
{
    // The static is made on the first call and lives until the program ends, so every call returns
    // the same object.
    static SqliteJournalLibrary library;
    return &library;
}
