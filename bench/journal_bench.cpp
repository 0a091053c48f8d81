// SPDX-License-Identifier: GPL-3.0-or-later
// The class journal's costs: opening a school's shared folder in the teacher's window (50
// computers' files of 10,000 records each, half a million records; bar: under 2 s and under
// 200 MB, measured with /usr/bin/time -v on this benchmark alone), a key typed into the name
// filter over them (bar: under 100 ms), "Обновить" over them, the printout of every one of them
// (pages painted one after another, the memory it takes beyond the records'), a journal of
// 100,000 distinct works, recording one result from a pupil's window (bar: under 20 ms), and
// painting the chart of marks.
#include "app/app_navigator.h"
#include "journal/journal_window.h"
#include "journal/model/sqlite_journal.h"
#include "journal/model/journal_file.h"
#include "journal/model/journal_place.h"
#include "journal/model/journal_reader.h"
#include "journal/model/marks_chart.h"
#include "platform/window_registry.h"
#include "support/fake_services.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QTemporaryDir>
#include <QUuid>
#include <algorithm>
#include <ctime>
#include <functional>
#include <benchmark/benchmark.h>

namespace {

constexpr int kComputers = 50;
constexpr int kRecordsEach = 10000;
constexpr int kRecords = kComputers * kRecordsEach;
constexpr int kDistinctWorks = 100000;

// A shared folder as a class fills it over a term, made once for every run and kept between
// runs under VOLNETIKA_BENCH_JOURNAL_DIR (made when missing). `workOf` names the i-th record's work.
QString makeFolder(const QString& name, int computers, int recordsEach, const std::function<QString(int)>& workOf)
{
    static QTemporaryDir dir;
    const QString kept = qEnvironmentVariable("VOLNETIKA_BENCH_JOURNAL_DIR");
    const QString shared = QDir(kept.isEmpty() ? dir.path() : kept).filePath(name);
    if (!kept.isEmpty() && QDir(shared).entryList({QStringLiteral("*.sqlite")}).size() == computers)
        return shared;
    QDir().mkpath(shared);
    const int records = computers * recordsEach;
    for (int c = 0; c < computers; ++c) {
        const QString computer = QStringLiteral("класс-%1").arg(c + 1);
        std::vector<journal::Record> written;
        for (int i = c; i < records; i += computers) {
            journal::Record r;
            r.uid = QUuid::createUuid().toString(QUuid::WithoutBraces);
            // A school year of lessons, every minute of the school day somewhere.
            r.recordedAt = QDateTime(QDate(2026, 9, 1), QTime(8, 0), Qt::UTC).addSecs(qint64(i) * 60);
            r.computer = computer;
            r.pupil = QStringLiteral("Ученик %1").arg(i % 1000);
            r.work = workOf(i);
            if (i % 2 == 0)
                r.mark = i % 6;
            else
                r.right = i % 3 != 0;
            // Every pupil's answers their own.
            r.details = QStringLiteral("Вариант %1. 1) 0,%2 — верно; 2) %3 — неверно; 3) 1,33 — верно").arg(i % 4 + 1).arg(i % 97).arg(i % 13);
            written.push_back(std::move(r));
        }
        journal::JournalFile file(QDir(shared).filePath(journal::fileNameForComputer(computer)),
                                  journal::JournalFile::Mode::WriteShared);
        if (!file.open() || !file.insert(written, false))
            qFatal("cannot write the benchmark's folder: %s", qPrintable(file.error()));
    }
    return shared;
}

const QString& classFolder()
{
    static const QString folder = makeFolder(QStringLiteral("shared"), kComputers, kRecordsEach, [](int i) {
        const journal::Work works[] = {journal::Work::WaveOptics, journal::Work::Lab6, journal::Work::SlideTests,
                                       journal::Work::Lab4};
        return journal::workKey(works[i % 4]);
    });
    return folder;
}

// 100,000 records, each of a work of its own (keys a newer program could write).
const QString& distinctWorksFolder()
{
    static const QString folder = makeFolder(QStringLiteral("works"), 10, kDistinctWorks / 10,
                                             [](int i) { return QStringLiteral("work-%1").arg(i); });
    return folder;
}

double threadCpuMs()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return now.tv_sec * 1e3 + now.tv_nsec / 1e6;
}

// Lets the window take the files read until none is left, its thread asleep in between.
// The longest stretch of processor time the window's thread spent on one turn of its events
// (the window's answer to the teacher while it fills).
double waitUntilRead(JournalWindow& window)
{
    double longest = 0;
    while (window.loading()) {
        const double before = threadCpuMs();
        QApplication::processEvents(QEventLoop::WaitForMoreEvents);
        longest = std::max(longest, threadCpuMs() - before);
    }
    return longest;
}

// The peak of the process's resident memory, and that peak set back to the present use
// (Linux: /proc/self/clear_refs), in megabytes.
double peakMb()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').front().toDouble() / 1024;
    return 0;
}
void resetPeak()
{
    QFile clear(QStringLiteral("/proc/self/clear_refs"));
    if (clear.open(QIODevice::WriteOnly))
        clear.write("5");
}

struct OpenJournal {
    explicit OpenJournal(const QString& folder)
    {
        services.setSetting(QStringLiteral("journal/folder"), folder);
        navigator.showJournal();
    }
    JournalWindow& window() { return forms.get<JournalWindow>(services); }
    int rows() { return window().findChild<QAbstractItemView*>(QStringLiteral("recordsView"))->model()->rowCount(); }
    FakeServices services;
    WindowRegistry forms{services};
    AppNavigator navigator{forms, services};
};

}  // namespace

// From "Журнал" to the window on the screen with every file in: read, merged, sorted,
// filtered, summarised, charted and painted. Also the window thread's longest turn meanwhile
// and its processor time per opening (the rest is the reading thread's).
static void BM_JournalWindowOpensAClassFolder(benchmark::State& state)
{
    const QString folder = classFolder();
    double longestMs = 0;
    double windowThreadCpuMs = 0;
    for (auto _ : state) {
        const double started = threadCpuMs();
        OpenJournal journal(folder);
        longestMs = std::max(longestMs, waitUntilRead(journal.window()));
        QPixmap painted = journal.window().grab();
        windowThreadCpuMs += threadCpuMs() - started;
        if (journal.rows() != kRecords)
            state.SkipWithError("records missing");
        benchmark::DoNotOptimize(painted.cacheKey());
    }
    state.counters["longest_ms"] = longestMs;
    state.counters["window_cpu_ms"] = windowThreadCpuMs / static_cast<double>(state.iterations());
}
BENCHMARK(BM_JournalWindowOpensAClassFolder)->Unit(benchmark::kMillisecond)->Iterations(3);

// One key typed into the name filter over half a million records: the table, the summary
// and the chart follow.
static void BM_NameFilterKey(benchmark::State& state)
{
    OpenJournal journal(classFolder());
    waitUntilRead(journal.window());
    auto* nameBox = journal.window().findChild<QLineEdit*>(QStringLiteral("nameBox"));
    const QString keys[] = {QStringLiteral("Уче"), QStringLiteral("Учен"), QStringLiteral("Ученик 1"),
                            QStringLiteral("Ученик 12"), QStringLiteral("Ученик 1"), QStringLiteral("")};
    std::size_t k = 0;
    for (auto _ : state) {
        nameBox->setText(keys[k++ % std::size(keys)]);
        QPixmap painted = journal.window().grab();
        benchmark::DoNotOptimize(painted.cacheKey());
    }
}
BENCHMARK(BM_NameFilterKey)->Unit(benchmark::kMillisecond);

// "Обновить" over half a million records: every file read again, the window's longest turn
// meanwhile beside the whole time.
static void BM_Refresh(benchmark::State& state)
{
    OpenJournal journal(classFolder());
    waitUntilRead(journal.window());
    auto* refresh = journal.window().findChild<QPushButton*>(QStringLiteral("refreshButton"));
    double longestMs = 0;
    for (auto _ : state) {
        refresh->click();
        longestMs = std::max(longestMs, waitUntilRead(journal.window()));
        if (journal.rows() != kRecords)
            state.SkipWithError("records missing");
    }
    state.counters["longest_ms"] = longestMs;
}
BENCHMARK(BM_Refresh)->Unit(benchmark::kMillisecond)->Iterations(3);

// "Печать…" of half a million rows into a PDF file: the time, the pages, and the memory the
// printing took at its peak beyond what the window held before.
static void BM_PrintEveryRow(benchmark::State& state)
{
    OpenJournal journal(classFolder());
    waitUntilRead(journal.window());
    auto* print = journal.window().findChild<QPushButton*>(QStringLiteral("printButton"));
    QTemporaryDir dir;
    const QString pdf = QDir(dir.path()).filePath(QStringLiteral("journal.pdf"));
    double extraMb = 0;
    for (auto _ : state) {
        journal.services.scriptPrintToPdf({pdf});
        resetPeak();
        const double before = peakMb();
        print->click();
        QApplication::processEvents();  // the printer's dialog opens once the press is over
        extraMb = std::max(extraMb, peakMb() - before);
    }
    state.counters["pdf_mb"] = static_cast<double>(QFileInfo(pdf).size()) / (1024 * 1024);
    state.counters["peak_extra_mb"] = extraMb;
}
BENCHMARK(BM_PrintEveryRow)->Unit(benchmark::kMillisecond)->Iterations(1);

// A journal of 100,000 works, each met once: opened, then a key in the name filter.
static void BM_DistinctWorks(benchmark::State& state)
{
    const QString folder = distinctWorksFolder();
    double longestMs = 0;
    double keyMs = 0;
    for (auto _ : state) {
        OpenJournal journal(folder);
        longestMs = std::max(longestMs, waitUntilRead(journal.window()));
        QElapsedTimer key;
        key.start();
        journal.window().findChild<QLineEdit*>(QStringLiteral("nameBox"))->setText(QStringLiteral("Ученик 1"));
        QPixmap painted = journal.window().grab();
        keyMs = std::max(keyMs, key.nsecsElapsed() / 1e6);
        if (journal.rows() == 0)
            state.SkipWithError("records missing");
        benchmark::DoNotOptimize(painted.cacheKey());
    }
    state.counters["longest_ms"] = longestMs;
    state.counters["key_ms"] = keyMs;
}
BENCHMARK(BM_DistinctWorks)->Unit(benchmark::kMillisecond)->Iterations(1);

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
