// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/fake_services.h"

#include "journal/model/journal_settings.h"
#include "journal/model/sqlite_journal.h"
#include "journal/model/teacher_key.h"

#include <QDir>
#include <QPdfWriter>
#include <QTemporaryDir>

#include <algorithm>
#include <limits>

// A ticker driven only by advance and fireNext. It adds itself to the owner's list when made and
// removes itself when destroyed, so the owner walks only tickers that are still alive.
struct FakeServices::FakeTicker final : Ticker {
    FakeTicker(FakeServices& owner, std::function<void()> onFire) : owner(owner), onFire(std::move(onFire))
    {
        owner.tickers_.push_back(this);
    }
    ~FakeTicker() override { owner.tickers_.remove(this); }
    void start(double seconds, bool repeatIt) override
    {
        // A negative delay is clamped to zero, so start(-1) falls due at the current fake clock
        // and fires at the next advance(0). With the clock at 1000, start(0.5) gives a deadline of
        // 1000.5.
        interval = std::max(0.0, seconds);
        deadline = owner.clock_ + interval;
        repeat = repeatIt;
        armed = true;
    }
    void stop() override { armed = false; }
    bool active() const override { return armed; }

    FakeServices& owner;
    std::function<void()> onFire;
    double deadline = 0;
    double interval = 0;
    bool repeat = false;
    bool armed = false;
};

FakeServices::FakeServices() = default;

// Disarms any ticker still alive, then closes the journal explicitly, before the recorder, the
// teacher key and the journal's temporary folder are destroyed.
FakeServices::~FakeServices()
{
    for (FakeTicker* t : tickers_)
        t->armed = false;
    journal_.reset();
}

QString FakeServices::journalDataFolder()
{
    // The folder is made on the first call and kept for the object's life, so every call gives the
    // same path.
    if (!journalDir_)
        journalDir_ = std::make_unique<QTemporaryDir>();
    return journalDir_->path();
}

journal::Journal& FakeServices::journal()
{
    // The journal is built once, on first use. A computer name or teacher key set after that never
    // reaches it.
    if (!journal_) {
        journal::JournalPlace place = journal::journalPlaceFromSettings(
            QDir(journalDataFolder()).filePath(QStringLiteral("journal.sqlite")), computerName_,
            [this](const QString& key) { return setting(key); });
        // The fake date and time of day, as a clock on the classroom wall shows them.
        auto sqlite = std::make_unique<journal::SqliteJournal>(std::move(place), [this] {
            // Seconds of the fake day become milliseconds wrapped to one day, and the date does
            // not roll. Example: timeOfDay_ 90000 gives 90000000 % 86400000 = 3600000 ms, so 01:00
            // on today_.
            return QDateTime(today_, QTime::fromMSecsSinceStartOfDay(static_cast<int>(timeOfDay_ * 1000) % 86400000));
        });
        sqlite->setTeacherKey(teacherKey_);
        journal_ = std::move(sqlite);
    }
    return *journal_;
}

void FakeServices::useTeacherKey()
{
    // A failed generation stops the whole test run through qFatal. The hex public key goes into
    // the settings, which journal() reads when it first builds the journal.
    teacherKey_ = journal::TeacherKey::generate();
    if (!teacherKey_)
        qFatal("libsodium could not make a key pair");
    setSetting(journal::kTeacherPublicKey, QString::fromLatin1(teacherKey_->publicKey().toHex()));
}

QString FakeServices::saveFileName(const QString& /*title*/, const QString& /*suggestedName*/, const QString& /*filter*/)
{
    // Every dialog is counted, even one answered by an exhausted script; the empty path stands for
    // cancel.
    ++saveDialogs;
    if (savePaths_.empty())
        return {};
    const QString path = savePaths_.front();
    savePaths_.pop_front();
    return path;
}

bool FakeServices::confirm(const QString& question, const QString& /*title*/)
{
    // The question is recorded before the scripted answer, so questions also lists those answered
    // "no" by an exhausted script.
    questions << question;
    if (confirmations_.empty())
        return false;
    const bool answer = confirmations_.front();
    confirmations_.pop_front();
    return answer;
}

Printing FakeServices::print(const PaintPages& paint, const QString& name, QPageLayout::Orientation orientation)
{
    ++printDialogs;
    if (pdfPaths_.empty())
        return Printing::Cancelled;
    // Each print uses up one scripted path. The result is Printed or Failed by what the painting
    // callback returns.
    QPdfWriter pdf(pdfPaths_.front());
    pdfPaths_.pop_front();
    pdf.setTitle(name);
    pdf.setPageOrientation(orientation);
    return paint(pdf) ? Printing::Printed : Printing::Failed;
}

void FakeServices::scriptSavePaths(const QStringList& paths)
{
    for (const QString& p : paths)
        savePaths_.push_back(p);
}

void FakeServices::scriptConfirmations(const std::vector<bool>& answers)
{
    for (bool a : answers)
        confirmations_.push_back(a);
}

void FakeServices::scriptPrintToPdf(const QStringList& paths)
{
    for (const QString& p : paths)
        pdfPaths_.push_back(p);
}

QString FakeServices::inputBox(const QString& prompt, const QString& title)
{
    prompts << prompt;
    titles << title;
    if (inputs_.empty())
        return {};
    // Cut as the real input box cuts what is typed or pasted.
    QString answer = inputs_.front().left(kInputBoxMaxLength);
    inputs_.pop_front();
    return answer;
}

QString FakeServices::openFileDialog()
{
    ++fileDialogs;
    if (chosenFiles_.empty())
        return {};
    const QString path = chosenFiles_.front();
    chosenFiles_.pop_front();
    // A chosen file is also passed to openDocument, so it shows up in openedDocuments as well.
    openDocument(path);
    return path;
}

bool FakeServices::openDocument(const QString& path)
{
    openedDocuments << path;
    return true;
}

void FakeServices::scriptChosenFiles(const QStringList& paths)
{
    for (const QString& p : paths)
        chosenFiles_.push_back(p);
}

double FakeServices::random()
{
    // An exhausted script answers 0.5 on every call.
    if (randoms_.empty())
        return 0.5;
    const double value = randoms_.front();
    randoms_.pop_front();
    return value;
}

void FakeServices::setDecimalSeparator(QChar c)
{
    separator_ = c;
}

void FakeServices::scriptInput(const QStringList& answers)
{
    for (const QString& a : answers)
        inputs_.push_back(a);
}

void FakeServices::scriptRandom(const std::vector<double>& values)
{
    for (double v : values)
        randoms_.push_back(v);
}

int FakeServices::armedTickers() const
{
    return static_cast<int>(std::count_if(tickers_.begin(), tickers_.end(), [](auto* t) { return t->armed; }));
}

void FakeServices::advance(double seconds)
{
    // The due set is fixed before any callback runs, so a ticker armed or re-armed by a callback
    // waits for the next call.
    const double target = clock_ + seconds;
    // Collect what is due now; tickers armed by the callbacks wait for the next call.
    std::vector<FakeTicker*> due;
    for (FakeTicker* t : tickers_)
        if (t->armed && t->deadline <= target)
            due.push_back(t);
    // A stable sort keeps registration order among tickers with equal deadlines.
    std::stable_sort(due.begin(), due.end(), [](auto* a, auto* b) { return a->deadline < b->deadline; });
    // The clock moves to the target before callbacks run, so they see the new time. A repeating
    // ticker's next deadline counts from the target, not from its old deadline: with interval 0.1
    // due at 1000.1, advance(1.0) from 1000 fires it once and sets 1001.1.
    clock_ = target;
    timeOfDay_ += seconds;
    for (FakeTicker* t : due) {
        // A callback may have destroyed or re-armed another ticker.
        if (std::find(tickers_.begin(), tickers_.end(), t) == tickers_.end() || !t->armed)
            continue;
        if (t->repeat)
            t->deadline = clock_ + t->interval;
        else
            t->armed = false;
        t->onFire();
    }
}

bool FakeServices::fireNext()
{
    double earliest = std::numeric_limits<double>::infinity();
    for (FakeTicker* t : tickers_)
        if (t->armed)
            earliest = std::min(earliest, t->deadline);
    if (earliest == std::numeric_limits<double>::infinity())
        return false;
    // A deadline already past advances by zero, which still fires it.
    advance(std::max(0.0, earliest - clock_));
    return true;
}

std::unique_ptr<Ticker> FakeServices::makeTicker(std::function<void()> onFire)
{
    // The caller owns the ticker; its constructor has already registered it with this object.
    return std::make_unique<FakeTicker>(*this, std::move(onFire));
}
