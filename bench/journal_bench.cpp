// SPDX-License-Identifier: GPL-3.0-or-later
// The class journal's costs: opening a class's shared folder in the teacher's window (30
// computers' files, 10,000 records in all; bar: under 1 s), recording one result from a
// pupil's window (bar: under 20 ms), and painting the chart of marks.
#include "app/app_navigator.h"
#include "journal/journal_window.h"
#include "journal/model/journal.h"
#include "journal/model/journal_file.h"
#include "journal/model/journal_place.h"
#include "journal/model/journal_reader.h"
#include "journal/model/marks_chart.h"
#include "platform/forms.h"
#include "support/fake_services.h"

#include <QDir>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <QUuid>
#include <benchmark/benchmark.h>

namespace {

constexpr int kComputers = 30;
constexpr int kRecords = 10000;

// A shared folder as a class fills it over a term, made once for every run.
const QString& classFolder()
{
    static QTemporaryDir dir;
    static const QString folder = [] {
        const QString shared = QDir(dir.path()).filePath(QStringLiteral("shared"));
        QDir().mkpath(shared);
        const journal::Work works[] = {journal::Work::WaveOptics, journal::Work::Lab6, journal::Work::SlideTests,
                                       journal::Work::Lab4};
        for (int c = 0; c < kComputers; ++c) {
            const QString computer = QStringLiteral("класс-%1").arg(c + 1);
            std::vector<journal::Record> records;
            for (int i = c; i < kRecords; i += kComputers) {
                journal::Record r;
                r.uid = QUuid::createUuid().toString(QUuid::WithoutBraces);
                r.recordedAt = QDateTime(QDate(2026, 9, 1), QTime(8, 0), Qt::UTC).addSecs(i * 600);
                r.computer = computer;
                r.pupil = QStringLiteral("Ученик %1").arg(i % 250);
                r.work = journal::workKey(works[i % 4]);
                if (i % 2 == 0)
                    r.mark = i % 6;
                else
                    r.right = i % 3 != 0;
                r.details = QStringLiteral("Вариант 1. 1) 0,5 — верно; 2) 3 — неверно; 3) 1,33 — верно");
                records.push_back(std::move(r));
            }
            journal::JournalFile file(QDir(shared).filePath(journal::fileNameForComputer(computer)),
                                      journal::JournalFile::Mode::WriteShared);
            if (!file.open() || !file.insert(records, false))
                qFatal("cannot write the benchmark's folder: %s", qPrintable(file.error()));
        }
        return shared;
    }();
    return folder;
}

}  // namespace

// From "Журнал" to the window on the screen: every file read, merged, sorted, filtered,
// summarised, charted and painted.
static void BM_JournalWindowOpensAClassFolder(benchmark::State& state)
{
    const QString folder = classFolder();
    for (auto _ : state) {
        FakeServices services;
        services.setSetting(QStringLiteral("journal/folder"), folder);
        Forms forms(services);
        AppNavigator navigator(forms);
        navigator.showJournal();
        QPixmap painted = forms.get<JournalWindow>().grab();
        benchmark::DoNotOptimize(painted.cacheKey());
    }
}
BENCHMARK(BM_JournalWindowOpensAClassFolder)->Unit(benchmark::kMillisecond);

// The reading alone: 30 files opened read-only and merged.
static void BM_ReadAClassFolder(benchmark::State& state)
{
    const journal::JournalPlace place{QString(), classFolder(), QStringLiteral("teacher")};
    for (auto _ : state) {
        const journal::JournalContents contents = journal::readJournal(place);
        if (contents.records.size() != kRecords)
            state.SkipWithError("records missing");
    }
}
BENCHMARK(BM_ReadAClassFolder)->Unit(benchmark::kMillisecond);

// One result from a pupil's window: the local file's transaction, synchronised to disk.
static void BM_RecordAResult(benchmark::State& state)
{
    QTemporaryDir dir;
    const bool shared = state.range(0) != 0;
    const QString folder = QDir(dir.path()).filePath(QStringLiteral("shared"));
    QDir().mkpath(folder);
    journal::JournalPlace place{QDir(dir.path()).filePath(QStringLiteral("local/journal.sqlite")),
                                shared ? folder : QString(), QStringLiteral("pc-1")};
    journal::Journal journal(place, [] { return QDateTime::currentDateTimeUtc(); });
    const journal::Result result{journal::Work::Lab6, QStringLiteral("Иванов Иван"), std::nullopt, true,
                                 QStringLiteral("d = 0,01 мм; k = 1; b = 27,3 мм; a = 500 мм")};
    for (auto _ : state)
        if (!journal.record(result))
            state.SkipWithError("the local file did not take the record");
}
BENCHMARK(BM_RecordAResult)->Arg(0)->Arg(1)->ArgName("shared")->Unit(benchmark::kMillisecond);

static void BM_PaintMarksChart(benchmark::State& state)
{
    std::vector<journal::WorkSummary> works;
    for (journal::Work w : {journal::Work::WaveOptics, journal::Work::QuantumPhysics, journal::Work::Refraction,
                            journal::Work::SlideTests})
        works.push_back({journal::workKey(w), 40, 40, 150.0, 0, 0});
    QImage image(300, 200, QImage::Format_RGB32);
    for (auto _ : state) {
        image.fill(Qt::white);
        QPainter painter(&image);
        journal::paintMarksChart(painter, QRectF(8, 8, 284, 184), works);
    }
}
BENCHMARK(BM_PaintMarksChart)->Unit(benchmark::kMicrosecond);
