// SPDX-License-Identifier: GPL-3.0-or-later
// The class journal's costs: opening a school's shared folder in the teacher's window (50
// computers' files of 10,000 records each, half a million records; bar: under 2 s and under
// 200 MB, measured with /usr/bin/time -v on this benchmark alone), a key typed into the name
// filter over them (bar: under 100 ms), recording one result from a pupil's window (bar:
// under 20 ms), and painting the chart of marks.
#include "app/app_navigator.h"
#include "journal/journal_window.h"
#include "journal/model/sqlite_journal.h"
#include "journal/model/journal_file.h"
#include "journal/model/journal_place.h"
#include "journal/model/journal_reader.h"
#include "journal/model/marks_chart.h"
#include "platform/window_registry.h"
#include "support/fake_services.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QImage>
#include <QLineEdit>
#include <QPainter>
#include <QTemporaryDir>
#include <QUuid>
#include <QAbstractItemView>
#include <algorithm>
#include <ctime>
#include <benchmark/benchmark.h>

namespace {

constexpr int kComputers = 50;
constexpr int kRecordsEach = 10000;
constexpr int kRecords = kComputers * kRecordsEach;

// A shared folder as a class fills it over a term, made once for every run.
const QString& classFolder()
{
    static QTemporaryDir dir;
    static const QString folder = [] {
        // VOLNETIKA_BENCH_JOURNAL_DIR keeps the folder between runs (made when missing).
        const QString kept = qEnvironmentVariable("VOLNETIKA_BENCH_JOURNAL_DIR");
        const QString shared = QDir(kept.isEmpty() ? dir.path() : kept).filePath(QStringLiteral("shared"));
        if (!kept.isEmpty() && QDir(shared).entryList({QStringLiteral("*.sqlite")}).size() == kComputers)
            return shared;
        QDir().mkpath(shared);
        const journal::Work works[] = {journal::Work::WaveOptics, journal::Work::Lab6, journal::Work::SlideTests,
                                       journal::Work::Lab4};
        for (int c = 0; c < kComputers; ++c) {
            const QString computer = QStringLiteral("класс-%1").arg(c + 1);
            std::vector<journal::Record> records;
            for (int i = c; i < kRecords; i += kComputers) {
                journal::Record r;
                r.uid = QUuid::createUuid().toString(QUuid::WithoutBraces);
                // A school year of lessons, every minute of the school day somewhere.
                r.recordedAt = QDateTime(QDate(2026, 9, 1), QTime(8, 0), Qt::UTC).addSecs(qint64(i) * 60);
                r.computer = computer;
                r.pupil = QStringLiteral("Ученик %1").arg(i % 1000);
                r.work = journal::workKey(works[i % 4]);
                if (i % 2 == 0)
                    r.mark = i % 6;
                else
                    r.right = i % 3 != 0;
                // Every pupil's answers their own.
                r.details = QStringLiteral("Вариант %1. 1) 0,%2 — верно; 2) %3 — неверно; 3) 1,33 — верно").arg(i % 4 + 1).arg(i % 97).arg(i % 13);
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

// Lets the window take the files read until none is left.
void waitUntilRead(JournalWindow& window)
{
    while (window.loading())
        QApplication::processEvents(QEventLoop::WaitForMoreEvents, 10);
}

// From "Журнал" to the window on the screen with every file in: read, merged, sorted,
// filtered, summarised, charted and painted. Also the longest time the window's thread was
// busy at a stretch meanwhile (the window's answer to the teacher while it fills).
static void BM_JournalWindowOpensAClassFolder(benchmark::State& state)
{
    const QString folder = classFolder();
    double longestStretchMs = 0;
    double windowThreadCpuMs = 0;
    for (auto _ : state) {
        timespec started{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &started);
        FakeServices services;
        services.setSetting(QStringLiteral("journal/folder"), folder);
        WindowRegistry forms(services);
        AppNavigator navigator(forms, services);
        navigator.showJournal();
        JournalWindow& window = forms.get<JournalWindow>(services);
        QElapsedTimer stretch;
        while (window.loading()) {
            stretch.start();
            QApplication::processEvents(QEventLoop::WaitForMoreEvents, 10);
            longestStretchMs = std::max(longestStretchMs, stretch.nsecsElapsed() / 1e6);
        }
        QPixmap painted = window.grab();
        timespec ended{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ended);
        windowThreadCpuMs += (ended.tv_sec - started.tv_sec) * 1e3 + (ended.tv_nsec - started.tv_nsec) / 1e6;
        if (window.findChild<QAbstractItemView*>(QStringLiteral("recordsView"))->model()->rowCount() != kRecords)
            state.SkipWithError("records missing");
        benchmark::DoNotOptimize(painted.cacheKey());
    }
    // The longest the window's thread was busy at a stretch, and its processor time per opening
    // (the rest is the reading thread's).
    state.counters["longest_ms"] = longestStretchMs;
    state.counters["window_cpu_ms"] = windowThreadCpuMs / static_cast<double>(state.iterations());
}
BENCHMARK(BM_JournalWindowOpensAClassFolder)->Unit(benchmark::kMillisecond)->Iterations(3);

// One key typed into the name filter over half a million records: the table, the summary
// and the chart follow.
static void BM_NameFilterKey(benchmark::State& state)
{
    FakeServices services;
    services.setSetting(QStringLiteral("journal/folder"), classFolder());
    WindowRegistry forms(services);
    AppNavigator navigator(forms, services);
    navigator.showJournal();
    JournalWindow& window = forms.get<JournalWindow>(services);
    waitUntilRead(window);
    auto* nameBox = window.findChild<QLineEdit*>(QStringLiteral("nameBox"));
    const QString keys[] = {QStringLiteral("Уче"), QStringLiteral("Учен"), QStringLiteral("Ученик 1"),
                            QStringLiteral("Ученик 12"), QStringLiteral("Ученик 1"), QStringLiteral("")};
    std::size_t k = 0;
    for (auto _ : state) {
        nameBox->setText(keys[k++ % std::size(keys)]);
        QPixmap painted = window.grab();
        benchmark::DoNotOptimize(painted.cacheKey());
    }
}
BENCHMARK(BM_NameFilterKey)->Unit(benchmark::kMillisecond);

// The reading alone: every file opened read-only and merged.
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
    journal::SqliteJournal journal(place, [] { return QDateTime::currentDateTimeUtc(); });
    const journal::Result result{journal::Work::Lab6, QStringLiteral("Иванов Иван"), std::nullopt, true,
                                 QStringLiteral("d = 0,01 мм; k = 1; b = 27,3 мм; a = 500 мм")};
    for (auto _ : state)
        if (journal.record(result) != journal::Recorded::Written)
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
