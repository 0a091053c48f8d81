// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "platform/services.h"
#include "platform/teacher_setting.h"

#include <QElapsedTimer>
#include <memory>
#include <random>

class QFileDialog;

// The services of a real run: system clock, Qt dialogs, QTimer.
class QtServices final : public Services {
public:
    explicit QtServices(TeacherSettingFiles settingFiles = teacherSettingFiles());
    ~QtServices() override;
    double timeOfDay() override;
    double monotonicSeconds() override;
    QDate today() override;
    QString inputBox(const QString& prompt, const QString& title) override;
    QString openFileDialog() override;
    bool openDocument(const QString& path) override;
    double random() override;
    void randomize() override;
    QChar decimalSeparator() override;
    QString setting(const QString& key) override;
    void endProgram() override;
    // The recorder the program hands the windows (set once at the start).
    void setRecorder(ResultRecorder& recorder) { recorder_ = &recorder; }
    ResultRecorder& recorder() override;
    QString saveFileName(const QString& title, const QString& suggestedName, const QString& filter) override;
    bool confirm(const QString& question, const QString& title) override;
    void inform(const QString& message, const QString& title) override;
    std::unique_ptr<Ticker> makeTicker(std::function<void()> onFire) override;

private:
    QElapsedTimer monotonic_;
    std::mt19937 generator_;
    TeacherSetting teacherSetting_;
    // Built on the first press of the film button and shown again on every later one.
    std::unique_ptr<QFileDialog> filmDialog_;
    ResultRecorder* recorder_ = nullptr;
};
