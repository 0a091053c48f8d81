// SPDX-License-Identifier: GPL-3.0-or-later
#include "journal/journal_service.h"

#include "journal/model/journal.h"
#include "journal/model/journal_settings.h"
#include "journal/model/journal_texts.h"
#include "platform/services.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QSysInfo>
#include <QtGlobal>

namespace {

// The journal of an installation that lacks the journal library: nothing is written or
// read, and every answer says why.
class UnavailableJournal final : public journal::Journal {
public:
    // It keeps the place and the reason; every answer below carries problem_ or reports nothing
    // done.
    UnavailableJournal(journal::JournalPlace place, QString problem)
        : place_(std::move(place)), problem_(std::move(problem))
    {
    }
    const journal::JournalPlace& place() const override { return place_; }
    // Every result is NotSaved, so JournalRecorder warns about each one and tells the pupil once
    // in the run.
    journal::Recorded record(const journal::Result& /*result*/) override { return journal::Recorded::NotSaved; }
    const QString& localProblem() const override { return problem_; }
    journal::CopyOutcome copyNow() override { return {false, 0, problem_}; }
    // The contents hold no records and one file problem: the local file, with the reason.
    journal::JournalContents read() override { return {{}, {{place_.localFile, problem_}}, {}, 0}; }
    std::unique_ptr<journal::JournalReading> startReading() override
    {
        // The reading is finished from the start and holds one file's contents, which carry the
        // reason.
        return std::make_unique<Unread>(journal::FileContents{place_.localFile, false, {problem_}, {}});
    }
    std::vector<journal::FileProblem> deleteRecords(const std::vector<journal::Record>& /*records*/) override
    {
        return {{place_.localFile, problem_}};
    }
    journal::Unlock unlock(const journal::TeacherCredentials& /*stored*/, const QString& /*password*/) override
    {
        return journal::Unlock::Unavailable;
    }

private:
    // A reading that is over at once, with the reason.
    class Unread final : public journal::JournalReading {
    public:
        explicit Unread(journal::FileContents why) { files_.push_back(std::move(why)); }
        // std::exchange empties files_, so only the first takeRead returns the contents and later
        // calls return none.
        std::vector<journal::FileContents> takeRead() override { return std::exchange(files_, {}); }
        bool finished() const override { return true; }

    private:
        std::vector<journal::FileContents> files_;
    };

    journal::JournalPlace place_;
    QString problem_;
};

}  // namespace

JournalService::JournalService(Services& services, QStringList libraryFolders)
    : services_(services), libraryFolders_(std::move(libraryFolders))
{
}

JournalService::~JournalService() = default;

journal::JournalPlace JournalService::place()
{
    // AppDataLocation can be empty; the file then goes to ~/.volnetika/journal.sqlite.
    QString dataFolder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    if (dataFolder.isEmpty())
        dataFolder = QDir::home().filePath(QStringLiteral(".volnetika"));
    // The settings are read one key at a time through services_, and the host name is passed along
    // with them.
    journal::JournalPlace where = journal::journalPlaceFromSettings(
        QDir(dataFolder).filePath(QStringLiteral("journal.sqlite")), QSysInfo::machineHostName(),
        [this](const QString& key) { return services_.setting(key); });
    where.account = qEnvironmentVariable("USER", qEnvironmentVariable("USERNAME"));
    // The account comes from USER, then USERNAME, and when both are empty from the home folder's
    // name.
    if (where.account.isEmpty())
        where.account = QDir::home().dirName();
    return where;
}

bool JournalService::mayHoldWaitingResults()
{
    const journal::JournalPlace where = place();
    // The answer reads only the settings and checks one file, without loading the library or
    // opening the journal.
    return where.sends() || QFileInfo::exists(where.pendingFile());
}

journal::Journal& JournalService::journal()
{
    // The journal is made once. If the library was missing at that moment, the UnavailableJournal
    // stays for the rest of the run.
    if (!journal_) {
        journal::JournalPlace where = place();
        QString problem;
        if (JournalLibrary* loaded = library(problem))
            journal_ = loaded->openJournal(std::move(where));
        else
            journal_ = std::make_unique<UnavailableJournal>(std::move(where), journal::text::kNoLibrary.arg(problem));
    }
    return *journal_;
}

JournalLibrary* JournalService::library(QString& problem)
{
    // Only a failed load writes problem. While library_ stays null, every call tries the folders
    // again, so print can still load the library after journal() failed to.
    if (!library_)
        library_ = loadJournalLibrary(libraryFolders_, problem);
    return library_;
}

Printing JournalService::print(const PaintPages& paint, const QString& name, QPageLayout::Orientation orientation)
{
    QString problem;
    JournalLibrary* loaded = library(problem);
    // Without the library, no dialog opens: a warning is logged and the printout is Failed.
    if (!loaded) {
        qWarning("volnetika: nothing can be printed: %s", qUtf8Printable(problem));
        return Printing::Failed;
    }
    // The active window is the dialog's parent; it is null when no window of the program is
    // active.
    return loaded->print(paint, name, orientation, QApplication::activeWindow());
}
