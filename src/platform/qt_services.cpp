// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt_services.h"

#include "platform/dialogs.h"
#include "platform/translations.h"

#include <QApplication>
#include <QDesktopServices>
#include <QFileDialog>
#include <QInputDialog>
#include <QDir>
#include <QLineEdit>
#include <QLocale>
#include <QMessageBox>
#include <QSettings>
#include <QStandardPaths>
#include <QUrl>
#include <QTime>
#include <QTimer>
#include <QWidget>
#include <cmath>

namespace {

class QtTicker final : public Ticker {
public:
    explicit QtTicker(std::function<void()> onFire)
    {
        timer_.setTimerType(Qt::PreciseTimer);
        QObject::connect(&timer_, &QTimer::timeout, std::move(onFire));
    }
    void start(double seconds, bool repeat) override
    {
        timer_.setSingleShot(!repeat);
        timer_.start(std::max(0, static_cast<int>(std::ceil(seconds * 1000.0))));
    }
    void stop() override { timer_.stop(); }
    bool active() const override { return timer_.isActive(); }

private:
    QTimer timer_;
};

}  // namespace

QtServices::QtServices(TeacherSettingFiles settingFiles) : teacherSetting_(std::move(settingFiles))
{
    monotonic_.start();
    randomize();
#ifndef Q_OS_WIN
    // Qt's file dialog keeps its history, last folder and view in Qt's own user settings
    // (~/.config/QtProject.conf) whenever one is destroyed. A run with windows writes no
    // settings of its own (the teacher's setting is read without QSettings' user paths, see
    // TeacherSetting; the journal lives in the data folder; only --set-teacher-password writes,
    // to files it names, without this object), so Qt's user settings point to a place where no
    // folder can be made: nothing is written there.
    for (const QSettings::Format format : {QSettings::NativeFormat, QSettings::IniFormat})
        QSettings::setPath(format, QSettings::UserScope, QStringLiteral("/dev/null"));
#endif
}

QtServices::~QtServices() = default;

double QtServices::timeOfDay() { return QTime::currentTime().msecsSinceStartOfDay() / 1000.0; }

double QtServices::monotonicSeconds() { return monotonic_.nsecsElapsed() / 1.0e9; }

QDate QtServices::today() { return QDate::currentDate(); }

QString QtServices::inputBox(const QString& prompt, const QString& title)
{
    const auto dialog = makeInputDialog(prompt, title, QApplication::activeWindow());
    if (auto* line = dialog->findChild<QLineEdit*>())
        line->setMaxLength(kInputBoxMaxLength);
    if (dialog->exec() != QDialog::Accepted)
        return {};
    return dialog->textValue().left(kInputBoxMaxLength);
}

QString QtServices::openFileDialog()
{
    // One dialog for the whole run: a new one for every press had Qt draw and cache all of
    // its icons anew each time (about 19 KB kept per opening). Between openings it belongs
    // to no window, so that it outlives them all; while open it stands over the active one.
    if (!filmDialog_)
        filmDialog_ = makeFilmDialog(nullptr);
    QFileDialog& dialog = *filmDialog_;
    dialog.setParent(QApplication::activeWindow(), dialog.windowFlags());
    const bool chosen = dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty();
    dialog.setParent(nullptr, dialog.windowFlags());
    if (!chosen)
        return {};
    const QString path = dialog.selectedFiles().constFirst();
    openDocument(path);
    return path;
}

bool QtServices::openDocument(const QString& path)
{
    return QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

double QtServices::random() { return std::uniform_real_distribution<double>(0.0, 1.0)(generator_); }

void QtServices::randomize()
{
    generator_.seed(static_cast<std::mt19937::result_type>(timeOfDay() * 1000.0));
}

// Numbers follow the language of the texts, whatever the system's regional settings: the
// Russian comma inside Russian texts ("0,562 мкм"), the point inside English ones.
QChar QtServices::decimalSeparator() { return QLocale(language::current()).decimalPoint().front(); }

QString QtServices::setting(const QString& key) { return teacherSetting_.value(key); }

ResultRecorder& QtServices::recorder()
{
    Q_ASSERT(recorder_);
    return *recorder_;
}

void QtServices::endProgram()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        w->hide();
    QCoreApplication::exit(0);
}

std::unique_ptr<Ticker> QtServices::makeTicker(std::function<void()> onFire)
{
    return std::make_unique<QtTicker>(std::move(onFire));
}

QString QtServices::saveFileName(const QString& title, const QString& suggestedName, const QString& filter)
{
    const QString start = QDir(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)).filePath(suggestedName);
    const auto dialog = makeSaveDialog(QApplication::activeWindow(), title, start, filter);
    if (dialog->exec() != QDialog::Accepted || dialog->selectedFiles().isEmpty())
        return {};
    return dialog->selectedFiles().constFirst();
}

bool QtServices::confirm(const QString& question, const QString& title)
{
    return makeQuestionBox(question, title, QApplication::activeWindow())->exec() == QMessageBox::Yes;
}

void QtServices::inform(const QString& message, const QString& title)
{
    makeMessageBox(message, title, QApplication::activeWindow())->exec();
}
