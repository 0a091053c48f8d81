// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The teacher's password, asked after the access prompt before the journal opens: a password
// field whose text is never shown, logged or kept. After a wrong password the field is
// disabled for a wait that grows with every wrong try (PasswordTries), on a timer: the
// program stays responsive meanwhile.

#include "journal/model/teacher_credentials.h"

#include <QDialog>
#include <functional>
#include <memory>

class PasswordTries;
class QDialogButtonBox;
class QLabel;
class QLineEdit;
class Services;
class Ticker;

class TeacherPasswordDialog final : public QDialog {
    Q_OBJECT
public:
    // `check` takes the typed password and says what came of it; the dialog is accepted when
    // it says Opened.
    using Check = std::function<journal::Unlock(const QString&)>;
    TeacherPasswordDialog(Services& services, PasswordTries& tries, Check check, QWidget* parent);
    ~TeacherPasswordDialog() override;

private:
    void tryPassword();
    // Disables the field until the wait is over.
    void waitBeforeNextTry(double seconds);
    void allowNextTry();
    void refuse(const QString& message);
    void showMessage(const QString& message);

    Services& services_;
    PasswordTries& tries_;
    Check check_;
    std::unique_ptr<Ticker> waitTimer_;

    QLineEdit* passwordField = nullptr;
    QLabel* messageLabel = nullptr;
    QDialogButtonBox* buttons = nullptr;
};
