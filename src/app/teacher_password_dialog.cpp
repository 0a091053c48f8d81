// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/teacher_password_dialog.h"

#include "platform/model/password_tries.h"
#include "platform/services.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <cmath>

namespace {

// Translated where they are used, through tr, whose context is the class name; each context here
// is spelled to match it.
constexpr const char* kTitle = QT_TRANSLATE_NOOP("TeacherPasswordDialog", "Журнал результатов");
constexpr const char* kPrompt = QT_TRANSLATE_NOOP("TeacherPasswordDialog", "Пароль учителя:");
constexpr const char* kFieldName = QT_TRANSLATE_NOOP("TeacherPasswordDialog", "Пароль учителя");
// %1 is filled with whole seconds, rounded up.
constexpr const char* kWrong = QT_TRANSLATE_NOOP("TeacherPasswordDialog", "Пароль неверен. Следующая попытка — через %1 с.");
constexpr const char* kAgain = QT_TRANSLATE_NOOP("TeacherPasswordDialog", "Введите пароль ещё раз.");
constexpr const char* kDamaged = QT_TRANSLATE_NOOP("TeacherPasswordDialog", "Пароль верен, но ключ учителя в настройках повреждён. Задайте пароль заново: volnetika --set-teacher-password.");
constexpr const char* kUnavailable = QT_TRANSLATE_NOOP("TeacherPasswordDialog", "Журнал недоступен: программа установлена не полностью.");

// A password is typed, never pasted in from a file of any size.
constexpr int kMaxPasswordLength = 256;

}  // namespace

// tries is held by reference, so its count of wrong tries and any running wait outlive this
// dialog.
TeacherPasswordDialog::TeacherPasswordDialog(Services& services, PasswordTries& tries, Check check, QWidget* parent)
    : QDialog(parent), services_(services), tries_(tries), check_(std::move(check))
{
    setWindowTitle(tr(kTitle));
    setObjectName(QStringLiteral("teacherPasswordDialog"));
    auto* prompt = new QLabel(tr(kPrompt), this);
    passwordField = new QLineEdit(this);
    passwordField->setObjectName(QStringLiteral("passwordField"));
    passwordField->setAccessibleName(tr(kFieldName));
    passwordField->setEchoMode(QLineEdit::Password);
    // Typing or pasting stops at 256 characters.
    passwordField->setMaxLength(kMaxPasswordLength);
    prompt->setBuddy(passwordField);
    messageLabel = new QLabel(this);
    messageLabel->setObjectName(QStringLiteral("messageLabel"));
    // Plain text, so a message is never read as rich text.
    messageLabel->setTextFormat(Qt::PlainText);
    messageLabel->setWordWrap(true);
    buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    // "ОК" as the program's other dialogs write it (Qt's own Russian keeps a Latin "OK").
    buttons->button(QDialogButtonBox::Ok)->setText(QCoreApplication::translate("Dialogs", "ОК"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(prompt);
    layout->addWidget(passwordField);
    layout->addWidget(messageLabel);
    layout->addWidget(buttons);
    // OK leads to tryPassword, not to accept, so the dialog stays open until the check says
    // Opened.
    connect(buttons, &QDialogButtonBox::accepted, this, &TeacherPasswordDialog::tryPassword);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // The ticker calls allowNextTry when a wait started with start() has run out.
    waitTimer_ = services_.makeTicker([this] { allowNextTry(); });
    // Closed during a wait and opened again: the wait goes on.
    if (const double left = tries_.waitLeft(services_.monotonicSeconds()); left > 0)
        waitBeforeNextTry(left);
}

TeacherPasswordDialog::~TeacherPasswordDialog() = default;

void TeacherPasswordDialog::tryPassword()
{
    // Refuses any try while a wait is still running, by the monotonic clock rather than the
    // widgets' state.
    if (tries_.waitLeft(services_.monotonicSeconds()) > 0)
        return;
    QString typed = passwordField->text();
    // The field is cleared before the check, and the local copy is overwritten after it, so the
    // typed text is left in neither place.
    passwordField->clear();
    const journal::Unlock outcome = check_(typed);
    typed.fill(QLatin1Char(' '));
    switch (outcome) {
    case journal::Unlock::Opened:
        tries_.passed();
        accept();
        return;
    case journal::Unlock::WrongPassword:
        // refused records the wrong try and returns the wait, which disables the field for that
        // many seconds.
        waitBeforeNextTry(tries_.refused(services_.monotonicSeconds()));
        return;
    case journal::Unlock::Damaged: refuse(tr(kDamaged)); return;
    case journal::Unlock::NotSet:
    case journal::Unlock::Unavailable: refuse(tr(kUnavailable)); return;
    }
}

void TeacherPasswordDialog::waitBeforeNextTry(double seconds)
{
    passwordField->setEnabled(false);
    buttons->button(QDialogButtonBox::Ok)->setEnabled(false);
    // std::ceil shows, for example, 2.3 s left as "3 с", so the count never reads 0 while the
    // field is still disabled.
    showMessage(tr(kWrong).arg(static_cast<int>(std::ceil(seconds))));
    waitTimer_->start(seconds);
}

void TeacherPasswordDialog::allowNextTry()
{
    passwordField->setEnabled(true);
    buttons->button(QDialogButtonBox::Ok)->setEnabled(true);
    showMessage(tr(kAgain));
    // Focus goes back to the field, so the next try can be typed at once.
    passwordField->setFocus();
}

// A problem no other password would solve: nothing more to try here.
void TeacherPasswordDialog::refuse(const QString& message)
{
    // No timer is started, so the field and OK stay disabled until the dialog closes; Cancel still
    // works.
    passwordField->setEnabled(false);
    buttons->button(QDialogButtonBox::Ok)->setEnabled(false);
    showMessage(message);
}

// The dialog grows to the rows the message wraps into, so that none is cut off.
void TeacherPasswordDialog::showMessage(const QString& message)
{
    messageLabel->setText(message);
    // Resized after every message, so a longer wrapped message is not clipped.
    adjustSize();
}
