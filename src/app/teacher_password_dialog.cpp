// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/teacher_password_dialog.h"

#include "platform/model/password_tries.h"
#include "platform/services.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <cmath>

namespace {

const QString kTitle = QStringLiteral("Журнал результатов");
const QString kPrompt = QStringLiteral("Пароль учителя:");
const QString kFieldName = QStringLiteral("Пароль учителя");
const QString kWrong = QStringLiteral("Пароль неверен. Следующая попытка — через %1 с.");
const QString kAgain = QStringLiteral("Введите пароль ещё раз.");
const QString kDamaged = QStringLiteral(
    "Пароль верен, но ключ учителя в настройках повреждён. Задайте пароль заново: volnetika --set-teacher-password.");
const QString kUnavailable = QStringLiteral("Журнал недоступен: программа установлена не полностью.");

// A password is typed, never pasted in from a file of any size.
constexpr int kMaxPasswordLength = 256;

}  // namespace

TeacherPasswordDialog::TeacherPasswordDialog(Services& services, PasswordTries& tries, Check check, QWidget* parent)
    : QDialog(parent), services_(services), tries_(tries), check_(std::move(check))
{
    setWindowTitle(kTitle);
    setObjectName(QStringLiteral("teacherPasswordDialog"));
    auto* prompt = new QLabel(kPrompt, this);
    passwordField = new QLineEdit(this);
    passwordField->setObjectName(QStringLiteral("passwordField"));
    passwordField->setAccessibleName(kFieldName);
    passwordField->setEchoMode(QLineEdit::Password);
    passwordField->setMaxLength(kMaxPasswordLength);
    prompt->setBuddy(passwordField);
    messageLabel = new QLabel(this);
    messageLabel->setObjectName(QStringLiteral("messageLabel"));
    messageLabel->setTextFormat(Qt::PlainText);
    messageLabel->setWordWrap(true);
    buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(prompt);
    layout->addWidget(passwordField);
    layout->addWidget(messageLabel);
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &TeacherPasswordDialog::tryPassword);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    waitTimer_ = services_.makeTicker([this] { allowNextTry(); });
    // Closed during a wait and opened again: the wait goes on.
    if (const double left = tries_.waitLeft(services_.monotonicSeconds()); left > 0)
        waitBeforeNextTry(left);
}

TeacherPasswordDialog::~TeacherPasswordDialog() = default;

void TeacherPasswordDialog::tryPassword()
{
    if (tries_.waitLeft(services_.monotonicSeconds()) > 0)
        return;
    QString typed = passwordField->text();
    passwordField->clear();
    const journal::Unlock outcome = check_(typed);
    typed.fill(QLatin1Char(' '));
    switch (outcome) {
    case journal::Unlock::Opened:
        tries_.passed();
        accept();
        return;
    case journal::Unlock::WrongPassword:
        waitBeforeNextTry(tries_.refused(services_.monotonicSeconds()));
        return;
    case journal::Unlock::Damaged: refuse(kDamaged); return;
    case journal::Unlock::NotSet:
    case journal::Unlock::Unavailable: refuse(kUnavailable); return;
    }
}

void TeacherPasswordDialog::waitBeforeNextTry(double seconds)
{
    passwordField->setEnabled(false);
    buttons->button(QDialogButtonBox::Ok)->setEnabled(false);
    messageLabel->setText(kWrong.arg(static_cast<int>(std::ceil(seconds))));
    waitTimer_->start(seconds);
}

void TeacherPasswordDialog::allowNextTry()
{
    passwordField->setEnabled(true);
    buttons->button(QDialogButtonBox::Ok)->setEnabled(true);
    messageLabel->setText(kAgain);
    passwordField->setFocus();
}

// A problem no other password would solve: nothing more to try here.
void TeacherPasswordDialog::refuse(const QString& message)
{
    passwordField->setEnabled(false);
    buttons->button(QDialogButtonBox::Ok)->setEnabled(false);
    messageLabel->setText(message);
}
