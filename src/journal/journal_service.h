// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program's class journal: the journal library, loaded on first use, and the journal it
// opens in the place the teacher's settings name.

#include "journal/journal_access.h"
#include "journal/model/journal_place.h"

#include <QStringList>
#include <memory>

class Services;

class JournalService final : public JournalAccess {
public:
    explicit JournalService(Services& services, QStringList libraryFolders = journalLibraryFolders());
    ~JournalService() override;
    JournalService(const JournalService&) = delete;
    JournalService& operator=(const JournalService&) = delete;

    journal::Journal& journal() override;
    Printing print(const PaintPages& paint, const QString& name, QPageLayout::Orientation orientation) override;

    // Results of an earlier run may wait: the journal is shared (records wait for the folder)
    // or results wait in the second file beside this computer's journal.
    bool mayHoldWaitingResults();

private:
    journal::JournalPlace place();
    // The journal library, loaded on the first call; nullptr when it cannot be (why: in `problem`).
    JournalLibrary* library(QString& problem);

    Services& services_;
    QStringList libraryFolders_;
    JournalLibrary* library_ = nullptr;
    std::unique_ptr<journal::Journal> journal_;
};
