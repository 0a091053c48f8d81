// SPDX-License-Identifier: GPL-3.0-or-later
#include "journal/server_login_dialog.h"

#include "journal/journal_window_texts.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace journal_window_texts;

namespace {

// PostgreSQL's names are at most 63 bytes; passwords are cut nowhere near this.
constexpr int kMaxUserLength = 63;
// setMaxLength stops typing and pasting at this many characters.
constexpr int kMaxPasswordLength = 1024;

}  // namespace

// The caller runs the dialog and reads login() once it has been accepted.
ServerLoginDialog::ServerLoginDialog(const QString& serverName, QWidget* parent) : QDialog(parent)
{
    setWindowTitle(kLoginTitle);
    auto* about = new QLabel(kLoginPrompt.arg(serverName), this);
    about->setTextFormat(Qt::PlainText);  // the server's name comes from the settings
    about->setWordWrap(true);
    userBox = new QLineEdit(this);
    // The object names let findChild reach the fields and the button.
    userBox->setObjectName(QStringLiteral("userBox"));
    userBox->setMaxLength(kMaxUserLength);
    passwordBox = new QLineEdit(this);
    passwordBox->setObjectName(QStringLiteral("passwordBox"));
    passwordBox->setEchoMode(QLineEdit::Password);
    passwordBox->setMaxLength(kMaxPasswordLength);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    // The Ok button is kept so that enableSignIn can turn it on and off.
    signInButton = buttons->button(QDialogButtonBox::Ok);
    signInButton->setText(kSignIn);
    signInButton->setObjectName(QStringLiteral("signInButton"));
    buttons->button(QDialogButtonBox::Cancel)->setText(kCancelSignIn);

    auto* form = new QFormLayout;
    form->addRow(kUserLabel, userBox);
    form->addRow(kPasswordLabel, passwordBox);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(about);
    layout->addLayout(form);
    layout->addWidget(buttons);

    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // Only the user name decides whether signing in is possible; an empty password is allowed. The
    // call that follows sets the first state, which is disabled because the name is empty.
    connect(userBox, &QLineEdit::textChanged, this, &ServerLoginDialog::enableSignIn);
    enableSignIn();
}

// The user name is trimmed, but the password is kept exactly as typed, so its spaces count.
journal::ServerLogin ServerLoginDialog::login() const { return {userBox->text().trimmed(), passwordBox->text()}; }

// A name made only of spaces leaves the button disabled, matching the trimmed name that login()
// returns.
void ServerLoginDialog::enableSignIn() { signInButton->setEnabled(!userBox->text().trimmed().isEmpty()); }
