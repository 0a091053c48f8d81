// SPDX-License-Identifier: GPL-3.0-or-later
// The real services reach the class journal through the journal library, loaded on first
// use; an installation without it loses no time and says why nothing is written.
#include "journal/model/journal.h"
#include "journal/model/journal_texts.h"
#include "platform/result_recorder.h"
#include "journal/journal_recorder.h"
#include "journal/journal_service.h"
#include "platform/qt_services.h"
#include "support/temporary_data_home.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace {

class JournalLibraryTest : public ::testing::Test {
protected:
    // No teacher's setting: the journal is this computer's own.
    TeacherSettingFiles noSettings() const
    {
        return {QDir(dir.path()).filePath(QStringLiteral("etc.conf")), QDir(dir.path()).filePath(QStringLiteral("user.conf"))};
    }
    static journal::Result result()
    {
        return {journal::Work::Lab4, QStringLiteral("Петров Пётр"), std::nullopt, true, QStringLiteral("n = 1,5")};
    }

    TemporaryDataHome dir;
};

}  // namespace

TEST_F(JournalLibraryTest, TheRealServicesRecordThroughTheLibraryNextToTheProgram)
{
    QtServices services(noSettings());
    JournalService journals(services);  // the library is looked for where the program lies
    JournalRecorder(services, journals).record(result());
    journal::Journal& journal = journals.journal();
    ASSERT_TRUE(journal.localProblem().isEmpty()) << journal.localProblem().toStdString();
    EXPECT_TRUE(journal.place().localFile.startsWith(dir.path()));
    // Read back by the journal code of the tests themselves, and by the library's.
    const journal::JournalContents contents = journal::readJournalFiles({journal.place().localFile});
    ASSERT_EQ(contents.records.size(), 1U);
    EXPECT_EQ(contents.records[0].pupil, QStringLiteral("Петров Пётр"));
    EXPECT_EQ(contents.records[0].work, journal::workKey(journal::Work::Lab4));
    EXPECT_EQ(journal.read().records.size(), 1U);
}

TEST_F(JournalLibraryTest, WithoutTheLibraryNothingIsWrittenAndEveryAnswerSaysWhy)
{
    QtServices services(noSettings());
    JournalService journals(services, {dir.path()});  // a folder without the library
    journal::Journal& journal = journals.journal();
    EXPECT_EQ(journal.record(result()), journal::Recorded::NotSaved);
    const QString why = journal.localProblem();
    EXPECT_TRUE(why.startsWith(journal::text::kNoLibrary.toString().section(QLatin1Char('('), 0, 0))) << why.toStdString();
    EXPECT_FALSE(QFile::exists(journal.place().localFile));

    const journal::JournalContents contents = journal.read();
    EXPECT_TRUE(contents.records.empty());
    ASSERT_EQ(contents.problems.size(), 1U);
    EXPECT_EQ(contents.problems[0].reason, why);
    ASSERT_EQ(journal.deleteRecords({journal::Record{}}).size(), 1U);
    EXPECT_FALSE(journal.copyNow().done);

    bool painted = false;
    const auto paint = [&painted](QPagedPaintDevice& /*device*/) { return painted = true; };
    EXPECT_EQ(journals.print(paint, QStringLiteral("Журнал"), QPageLayout::Landscape), Printing::Failed);
    EXPECT_FALSE(painted);
}
