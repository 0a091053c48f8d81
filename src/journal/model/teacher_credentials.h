// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The teacher's password and key pair as the teacher's settings keep them. The three values
// belong together: they are read from one settings file (platform/teacher_setting.h), so that
// a pupil's own file can add none of them where the machine-wide file sets any.

#include <QByteArray>
#include <QString>

namespace journal {

// Argon2id hash of the password, as libsodium's crypto_pwhash_str writes it.
inline const QString kTeacherPasswordKey = QStringLiteral("journal/teacherPassword");
// The public key the shared folder's records are sealed to, in hex: the one value that
// pupils' computers need.
inline const QString kTeacherPublicKey = QStringLiteral("journal/teacherPublicKey");
// The secret key, encrypted with a key derived from the password (see teacher_key.h).
inline const QString kTeacherSecretKey = QStringLiteral("journal/teacherSecretKey");

struct TeacherCredentials {
    QString passwordHash;
    QString publicKey;
    QString secretKey;

    // Everything the teacher's window needs to open sealed records.
    bool passwordSet() const { return !passwordHash.isEmpty() && !publicKey.isEmpty() && !secretKey.isEmpty(); }
};

// What came of a password typed to open the teacher's journal.
enum class Unlock {
    Opened,         // the password is right and the secret key is open for this run
    WrongPassword,  // counts as a wrong try
    NotSet,         // no password has been set
    Damaged,        // the settings hold something that is no key of this program
    Unavailable,    // the journal library (or its cryptography) is missing
};

// A public key is this many bytes (Curve25519), written as twice as many hex digits.
inline constexpr int kPublicKeyBytes = 32;

// The public key of a setting, raw; empty when the text is no key.
inline QByteArray publicKeyFromText(const QString& text)
{
    const QByteArray hex = text.trimmed().toLatin1();
    if (hex.size() != 2 * kPublicKeyBytes)
        return {};
    for (const char c : hex)
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F')))
            return {};
    return QByteArray::fromHex(hex);
}

}  // namespace journal
