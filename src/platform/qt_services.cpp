// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt_services.h"

#include "journal/model/journal.h"
#include "platform/dialogs.h"
#include "platform/model/conversions.h"

#include <QApplication>
#include <QDesktopServices>
#include <QFileDialog>
#include <QInputDialog>
#include <QDir>
#include <QLineEdit>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QSettings>
#include <QStandardPaths>
#include <QSysInfo>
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

QtServices::QtServices()
{
    monotonic_.start();
    randomize();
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
    const auto dialog = makeFilmDialog(QApplication::activeWindow());
    if (dialog->exec() != QDialog::Accepted || dialog->selectedFiles().isEmpty())
        return {};
    const QString path = dialog->selectedFiles().constFirst();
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

QChar QtServices::decimalSeparator() { return num::systemDecimalSeparator(); }

QString QtServices::setting(const QString& key)
{
    const QString organisation = QStringLiteral("Volnetika");
    const QString program = QStringLiteral("Volnetika");
    const QSettings machine(QSettings::SystemScope, organisation, program);
    if (machine.contains(key))
        return machine.value(key).toString();
    const QSettings user(QSettings::UserScope, organisation, program);
    return user.value(key).toString();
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

journal::Journal& QtServices::journal()
{
    if (!journal_) {
        QString dataFolder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
        if (dataFolder.isEmpty())
            dataFolder = QDir::home().filePath(QStringLiteral(".volnetika"));
        journal::JournalPlace place{QDir(dataFolder).filePath(QStringLiteral("journal.sqlite")),
                                    setting(QStringLiteral("journal/folder")).trimmed(), QSysInfo::machineHostName()};
        journal_ = std::make_unique<journal::Journal>(std::move(place), [] { return QDateTime::currentDateTimeUtc(); });
    }
    return *journal_;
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

bool QtServices::choosePrinter(QPrinter& printer)
{
    QPrintDialog dialog(&printer, QApplication::activeWindow());
    return dialog.exec() == QDialog::Accepted;
}
