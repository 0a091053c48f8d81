// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The class journal's SQLite files and the printing of its printout need Qt SQL and Qt Print
// Support. Linked into the program, the two cost every start about half a megabyte and some
// 3 % of an empty window's start time, though a lesson may record nothing and nobody prints.
// So they live in a library of their own, libvolnetika_journal, that the program loads the
// first time it records a result, opens the teacher's journal or prints.

#include "journal/model/journal_place.h"
#include "journal/model/teacher_credentials.h"


#include <QPageLayout>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>

class QPagedPaintDevice;
class QWidget;
namespace journal {
class Journal;
}

// How a printout went.
enum class Printing { Printed, Cancelled, Failed };

// Paints a printout onto the printer (or PDF file) chosen, page by page; false when it could
// not paint.
using PaintPages = std::function<bool(QPagedPaintDevice& device)>;

class JournalLibrary {
public:
    virtual ~JournalLibrary() = default;
    // The journal in that place, in its SQLite files, recording under the system's clock.
    virtual std::unique_ptr<journal::Journal> openJournal(journal::JournalPlace place) = 0;
    // A new key pair for the teacher, kept under this password, as the settings write it;
    // nullopt when the cryptography library cannot make one.
    virtual std::optional<journal::TeacherCredentials> makeTeacherCredentials(const QString& password) = 0;
    // Lets the user choose a printer or a PDF file over the parent window and paints the pages.
    virtual Printing print(const PaintPages& paint, const QString& name, QPageLayout::Orientation orientation,
                           QWidget* parent) = 0;
};

// The library's file name without its system's prefix and suffix, and the function it exports:
// JournalLibrary* volnetikaJournalLibrary().
inline constexpr char kJournalLibraryName[] = "volnetika_journal";
inline constexpr char kJournalLibraryEntry[] = "volnetikaJournalLibrary";

// Where the library is looked for: the program's own folder (a build folder, Windows, macOS),
// then the folder it is installed in on Linux (…/lib/<architecture>/volnetika).
QStringList journalLibraryFolders();

// The library from the first of the folders that holds it; nullptr when none does, with
// the reason in `problem`.
JournalLibrary* loadJournalLibrary(const QStringList& folders, QString& problem);
