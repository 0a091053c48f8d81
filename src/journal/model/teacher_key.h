// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The teacher's key pair and password, with libsodium: a Curve25519 key pair whose public half
// seals records (crypto_box_seal: only the secret key opens them, and a changed byte makes
// the opening fail); the password kept as an Argon2id hash (crypto_pwhash_str); the secret key
// kept encrypted (crypto_secretbox) under a key derived from the password with Argon2id and a
// salt of its own. Nothing here is home-made: every step is one libsodium call.

#include "journal/model/teacher_credentials.h"

#include <QByteArray>
#include <memory>
#include <optional>

namespace journal {

// Argon2id's cost, both for the hash and for the key derivation: 2 passes over 32 MiB (above
// the usual minimum for Argon2id of 19 MiB and 2 passes), so that checking a password, which
// runs both once, stays well under a second on an old classroom computer.
inline constexpr unsigned long long kPasswordPasses = 2;
inline constexpr std::size_t kPasswordMemoryBytes = std::size_t(32) << 20;

// Whether libsodium could be started (it needs a source of random numbers).
bool cryptographyReady();

class TeacherKey {
public:
    // A new key pair; nullptr when libsodium cannot start or has no memory.
    static std::shared_ptr<TeacherKey> generate();
    // The key pair of the settings, opened with the password; nullptr with the reason in `outcome`.
    static std::shared_ptr<TeacherKey> unlock(const TeacherCredentials& stored, const QByteArray& password,
                                              Unlock& outcome);
    ~TeacherKey();
    TeacherKey(const TeacherKey&) = delete;
    TeacherKey& operator=(const TeacherKey&) = delete;

    // The settings for this key pair under that password; nullopt when libsodium fails.
    std::optional<TeacherCredentials> protect(const QByteArray& password) const;
    const QByteArray& publicKey() const { return publicKey_; }
    // The message sealed to this key; nullopt when it was not sealed to it or was changed.
    std::optional<QByteArray> open(const QByteArray& sealed) const;

private:
    TeacherKey();
    QByteArray publicKey_;
    // In libsodium's guarded memory: never swapped out, wiped when freed.
    unsigned char* secretKey_ = nullptr;
};

// The message sealed to a public key (raw bytes); empty when the key is no public key.
QByteArray sealTo(const QByteArray& publicKey, const QByteArray& message);

}  // namespace journal
