// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// "Вход на сервер журнала": the teacher's own login on the school's journal server, asked
// in the journal window. The password is shown as dots and goes nowhere but into memory.

#include "journal/model/server_address.h"

#include <QDialog>

class QLineEdit;
class QPushButton;

class ServerLoginDialog final : public QDialog {
    Q_OBJECT
public:
    ServerLoginDialog(const QString& serverName, QWidget* parent);
    journal::ServerLogin login() const;

private:
    void enableSignIn();

    QLineEdit* userBox = nullptr;
    QLineEdit* passwordBox = nullptr;
    QPushButton* signInButton = nullptr;
};
