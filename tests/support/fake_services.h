// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Services for tests and benchmarks: a clock that moves only when told, scripted
// input boxes, a fixed date, a scripted random sequence and a chosen separator.

#include "journal/journal_access.h"
#include "journal/journal_recorder.h"
#include "platform/services.h"

#include <QHash>
#include <QStringList>
#include <deque>
#include <list>
#include <memory>
#include <vector>

class QTemporaryDir;
namespace journal {
class TeacherKey;
}

// Also the journal of the windows: a real one in a temporary folder of this object.
class FakeServices final : public Services, public JournalAccess {
public:
    FakeServices();
    ~FakeServices() override;

    double timeOfDay() override { return timeOfDay_; }
    double monotonicSeconds() override { return clock_; }
    QDate today() override { return today_; }
    QString inputBox(const QString& prompt, const QString& title) override;
    QString openFileDialog() override;
    bool openDocument(const QString& path) override;
    double random() override;
    void randomize() override { ++randomizeCalls; }
    QChar decimalSeparator() override { return separator_; }
    QString setting(const QString& key) override { return settings_.value(key); }
    void endProgram() override { ++endProgramCalls; }
    // A real journal in a temporary folder of this object (shared when the setting
    // "journal/folder" was set before its first use).
    journal::Journal& journal() override;
    // Records into that journal, as the program's recorder does.
    ResultRecorder& recorder() override { return recorder_; }
    QString saveFileName(const QString& title, const QString& suggestedName, const QString& filter) override;
    bool confirm(const QString& question, const QString& title) override;
    void inform(const QString& message, const QString& /*title*/) override { messages << message; }
    // Prints to the next scripted PDF file; an exhausted script cancels.
    Printing print(const PaintPages& paint, const QString& name, QPageLayout::Orientation orientation) override;
    std::unique_ptr<Ticker> makeTicker(std::function<void()> onFire) override;

    // Moves both clocks and fires every ticker that falls due, in deadline order,
    // each at most once per call (a frame loop then draws one frame).
    void advance(double seconds);
    // Advances to the earliest deadline and fires what is due then; false when nothing is armed.
    bool fireNext();
    int armedTickers() const;

    void setToday(QDate date) { today_ = date; }
    void setTimeOfDay(double seconds) { timeOfDay_ = seconds; }
    // Also sets the conversions' separator.
    void setDecimalSeparator(QChar c);
    void setSetting(const QString& key, const QString& value) { settings_.insert(key, value); }
    // Answers for the next input boxes, in order; an exhausted script answers "" (cancel).
    void scriptInput(const QStringList& answers);
    void scriptRandom(const std::vector<double>& values);
    // The files the next film dialogs choose, in order; an exhausted script cancels.
    void scriptChosenFiles(const QStringList& paths);
    // The paths the next save dialogs choose; an exhausted script cancels.
    void scriptSavePaths(const QStringList& paths);
    // The answers to the next questions; an exhausted script answers "Нет".
    void scriptConfirmations(const std::vector<bool>& answers);
    void scriptPrintToPdf(const QStringList& paths);
    // The computer's name in records (before the journal's first use).
    void setComputerName(const QString& name) { computerName_ = name; }
    // The folder the fake journal's local file lives in.
    QString journalDataFolder();
    // A teacher's key pair made for this object (before the journal's first use): its public
    // key in the settings, so that records are sealed in the shared folder, and its secret key
    // open in the journal, as after the teacher's password.
    void useTeacherKey();

    QStringList prompts;       // every input box prompt shown
    QStringList titles;        // and its title
    int fileDialogs = 0;
    QStringList openedDocuments;  // every file handed to the desktop to open
    int endProgramCalls = 0;
    int randomizeCalls = 0;
    QStringList questions;  // every question asked with "Да" and "Нет"
    QStringList messages;   // every message shown
    int printDialogs = 0;
    int saveDialogs = 0;

    struct FakeTicker;

private:
    friend struct FakeTicker;
    double clock_ = 1000.0;
    double timeOfDay_ = 43200.0;
    QDate today_{2026, 12, 9};
    QChar separator_ = QLatin1Char(',');
    std::deque<QString> inputs_;
    std::deque<QString> chosenFiles_;
    QHash<QString, QString> settings_;
    std::deque<double> randoms_;
    std::list<FakeTicker*> tickers_;
    std::deque<QString> savePaths_;
    std::deque<bool> confirmations_;
    std::deque<QString> pdfPaths_;
    QString computerName_ = QStringLiteral("test-pc");
    std::unique_ptr<QTemporaryDir> journalDir_;
    std::unique_ptr<journal::Journal> journal_;
    JournalRecorder recorder_{*this, *this};
    std::shared_ptr<journal::TeacherKey> teacherKey_;
};
