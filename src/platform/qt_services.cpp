#include "platform/qt_services.h"

#include "platform/model/conversions.h"

#include <QApplication>
#include <QFileDialog>
#include <QInputDialog>
#include <QLineEdit>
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

double QtServices::timeOfDay() { return QTime::currentTime().msecsSinceStartOfDay() / 1000.0; }

double QtServices::monotonicSeconds() { return monotonic_.nsecsElapsed() / 1.0e9; }

QDate QtServices::today() { return QDate::currentDate(); }

QString QtServices::inputBox(const QString& prompt, const QString& title)
{
    QInputDialog dialog(QApplication::activeWindow());
    dialog.setWindowTitle(title.isEmpty() ? QStringLiteral("Волнетика") : title);
    dialog.setLabelText(prompt);
    dialog.setInputMode(QInputDialog::TextInput);
    if (auto* line = dialog.findChild<QLineEdit*>())
        line->setMaxLength(kInputBoxMaxLength);
    if (dialog.exec() != QDialog::Accepted)
        return {};
    return dialog.textValue().left(kInputBoxMaxLength);
}

QString QtServices::openFileDialog() { return QFileDialog::getOpenFileName(QApplication::activeWindow()); }

double QtServices::random() { return std::uniform_real_distribution<double>(0.0, 1.0)(generator_); }

void QtServices::randomize()
{
    generator_.seed(static_cast<std::mt19937::result_type>(timeOfDay() * 1000.0));
}

QChar QtServices::decimalSeparator() { return num::systemDecimalSeparator(); }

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
