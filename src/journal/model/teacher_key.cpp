// SPDX-License-Identifier: GPL-3.0-or-later
#include "journal/model/teacher_key.h"

#include <QStringList>
#include <sodium.h>

namespace journal {

// The hex public key that teacher_credentials.h checks must have exactly the size libsodium's
// crypto_box uses; this stops the build if the two ever differ.
static_assert(kPublicKeyBytes == crypto_box_PUBLICKEYBYTES);

namespace {

// The encrypted secret key as the settings keep it: "argon2id13:<passes>:<bytes>:<hex>", the
// hex being the derivation's salt, the secretbox nonce and the box itself. The cost is kept
// with it, so that a key made under other limits still opens.
const QString kSecretKeyScheme = QStringLiteral("argon2id13");

// Copies the bytes into a new QByteArray, so the result outlives the stack arrays it is made from.
QByteArray bytesOf(const unsigned char* data, std::size_t size)
{
    return QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
}

// A view with no copy: the pointer is valid only while `bytes` lives and is not changed.
const unsigned char* raw(const QByteArray& bytes) { return reinterpret_cast<const unsigned char*>(bytes.constData()); }

// A key of crypto_secretbox's size in guarded memory, wiped when freed.
struct GuardedKey {
    // sodium_malloc can return null; deriveKey checks `bytes` before using it.
    GuardedKey() : bytes(static_cast<unsigned char*>(sodium_malloc(crypto_secretbox_KEYBYTES))) {}
    ~GuardedKey() { sodium_free(bytes); }
    // Copying is deleted because two copies would free the same guarded memory twice.
    GuardedKey(const GuardedKey&) = delete;
    GuardedKey& operator=(const GuardedKey&) = delete;
    unsigned char* bytes;
};

// Fills `key` with crypto_secretbox_KEYBYTES derived bytes. Returns false when the guarded buffer
// could not be allocated or crypto_pwhash fails, for example when `memory` bytes cannot be had.
bool deriveKey(GuardedKey& key, const QByteArray& password, const unsigned char* salt, unsigned long long passes,
               std::size_t memory)
{
    return key.bytes &&
           crypto_pwhash(key.bytes, crypto_secretbox_KEYBYTES, password.constData(),
                         static_cast<unsigned long long>(password.size()), salt, passes, memory,
                         crypto_pwhash_ALG_ARGON2ID13) == 0;
}

}  // namespace

// sodium_init returns 0 on the first start, 1 when already started and -1 on failure, so every
// call after a good one also counts as ready.
bool cryptographyReady() { return sodium_init() >= 0; }

// secretKey_ may be null when guarded memory runs out; generate and unlock check it before any
// use.
TeacherKey::TeacherKey() : secretKey_(static_cast<unsigned char*>(sodium_malloc(crypto_box_SECRETKEYBYTES))) {}

TeacherKey::~TeacherKey() { sodium_free(secretKey_); }

std::shared_ptr<TeacherKey> TeacherKey::generate()
{
    if (!cryptographyReady())
        return nullptr;
    std::shared_ptr<TeacherKey> key(new TeacherKey);
    if (!key->secretKey_)
        return nullptr;
    unsigned char publicKey[crypto_box_PUBLICKEYBYTES];
    if (crypto_box_keypair(publicKey, key->secretKey_) != 0)
        return nullptr;
    key->publicKey_ = bytesOf(publicKey, sizeof publicKey);
    return key;
}

// Each call draws a new salt and nonce, so the same password gives different settings every time.
// The password hash carries its own salt and cost inside its string.
std::optional<TeacherCredentials> TeacherKey::protect(const QByteArray& password) const
{
    if (!cryptographyReady())
        return std::nullopt;
    char hash[crypto_pwhash_STRBYTES];
    if (crypto_pwhash_str(hash, password.constData(), static_cast<unsigned long long>(password.size()),
                          kPasswordPasses, kPasswordMemoryBytes) != 0)
        return std::nullopt;
    unsigned char salt[crypto_pwhash_SALTBYTES];
    unsigned char nonce[crypto_secretbox_NONCEBYTES];
    randombytes_buf(salt, sizeof salt);
    randombytes_buf(nonce, sizeof nonce);
    GuardedKey boxKey;
    if (!deriveKey(boxKey, password, salt, kPasswordPasses, kPasswordMemoryBytes))
        return std::nullopt;
    // crypto_secretbox_easy writes the MAC first, then the encrypted secret key.
    unsigned char box[crypto_secretbox_MACBYTES + crypto_box_SECRETKEYBYTES];
    if (crypto_secretbox_easy(box, secretKey_, crypto_box_SECRETKEYBYTES, nonce, boxKey.bytes) != 0)
        return std::nullopt;
    // The order salt, nonce, box is the one unlock reads back. With libsodium's sizes this is 16 +
    // 24 + 16 + 32 = 88 bytes, which gives 176 hex digits.
    const QByteArray stored = bytesOf(salt, sizeof salt) + bytesOf(nonce, sizeof nonce) + bytesOf(box, sizeof box);
    TeacherCredentials credentials;
    credentials.passwordHash = QString::fromLatin1(hash);
    credentials.publicKey = QString::fromLatin1(publicKey_.toHex());
    // For example "argon2id13:2:33554432:" followed by the 176 hex digits, since 32 << 20 is
    // 33554432.
    credentials.secretKey = QStringLiteral("%1:%2:%3:%4")
                                .arg(kSecretKeyScheme)
                                .arg(kPasswordPasses)
                                .arg(kPasswordMemoryBytes)
                                .arg(QString::fromLatin1(stored.toHex()));
    return credentials;
}

std::shared_ptr<TeacherKey> TeacherKey::unlock(const TeacherCredentials& stored, const QByteArray& password,
                                               Unlock& outcome)
{
    // `outcome` is set before each check, so an early return carries the reason of the check that
    // failed. Only the last step sets Opened.
    outcome = Unlock::Unavailable;
    if (!cryptographyReady())
        return nullptr;
    outcome = Unlock::NotSet;
    if (!stored.passwordSet())
        return nullptr;
    const QByteArray hash = stored.passwordHash.toLatin1();
    outcome = Unlock::WrongPassword;
    // A hash of crypto_pwhash_STRBYTES bytes or more cannot be one of libsodium's strings. It
    // counts as a wrong password, not as damage.
    if (hash.size() >= crypto_pwhash_STRBYTES ||
        crypto_pwhash_str_verify(hash.constData(), password.constData(), static_cast<unsigned long long>(password.size())) != 0)
        return nullptr;
    // The password is right: from here on, anything that does not open is a damaged setting.
    outcome = Unlock::Damaged;
    const QStringList parts = stored.secretKey.split(QLatin1Char(':'));
    // Hex digits hold no ':', so a well-formed setting splits into exactly four parts.
    if (parts.size() != 4 || parts[0] != kSecretKeyScheme)
        return nullptr;
    bool passesRead = false;
    bool memoryRead = false;
    const unsigned long long passes = parts[1].toULongLong(&passesRead);
    const unsigned long long memory = parts[2].toULongLong(&memoryRead);
    // The exact size check below rejects hex that was cut short or padded.
    const QByteArray box = QByteArray::fromHex(parts[3].toLatin1());
    constexpr std::size_t kBoxBytes = crypto_pwhash_SALTBYTES + crypto_secretbox_NONCEBYTES + crypto_secretbox_MACBYTES +
                                      crypto_box_SECRETKEYBYTES;
    // Limits a settings file may not raise beyond what a classroom computer can give.
    if (!passesRead || !memoryRead || passes < crypto_pwhash_OPSLIMIT_MIN || passes > crypto_pwhash_OPSLIMIT_SENSITIVE ||
        memory < crypto_pwhash_MEMLIMIT_MIN || memory > crypto_pwhash_MEMLIMIT_SENSITIVE ||
        static_cast<std::size_t>(box.size()) != kBoxBytes)
        return nullptr;
    const QByteArray publicKey = publicKeyFromText(stored.publicKey);
    if (publicKey.isEmpty())
        return nullptr;
    const unsigned char* salt = raw(box);
    const unsigned char* nonce = salt + crypto_pwhash_SALTBYTES;
    const unsigned char* sealedKey = nonce + crypto_secretbox_NONCEBYTES;
    GuardedKey boxKey;
    // The constructor is private, so std::make_shared cannot reach it and `new` is used instead.
    std::shared_ptr<TeacherKey> key(new TeacherKey);
    if (!key->secretKey_ || !deriveKey(boxKey, password, salt, passes, static_cast<std::size_t>(memory)) ||
        crypto_secretbox_open_easy(key->secretKey_, sealedKey, crypto_secretbox_MACBYTES + crypto_box_SECRETKEYBYTES,
                                   nonce, boxKey.bytes) != 0)
        return nullptr;
    // The secret key must belong to the public key the pupils' computers seal to.
    unsigned char derived[crypto_box_PUBLICKEYBYTES];
    // crypto_scalarmult_base recomputes the public key from the opened secret key. A setting whose
    // two halves come from different pairs counts as damaged.
    if (crypto_scalarmult_base(derived, key->secretKey_) != 0 || bytesOf(derived, sizeof derived) != publicKey)
        return nullptr;
    key->publicKey_ = publicKey;
    outcome = Unlock::Opened;
    return key;
}

std::optional<QByteArray> TeacherKey::open(const QByteArray& sealed) const
{
    // A sealed message carries crypto_box_SEALBYTES (48) bytes of its own, so shorter input cannot
    // be one. A 100-byte input opens to 52 bytes.
    if (static_cast<std::size_t>(sealed.size()) < crypto_box_SEALBYTES)
        return std::nullopt;
    QByteArray message(sealed.size() - static_cast<qsizetype>(crypto_box_SEALBYTES), Qt::Uninitialized);
    if (crypto_box_seal_open(reinterpret_cast<unsigned char*>(message.data()), raw(sealed),
                             static_cast<unsigned long long>(sealed.size()), raw(publicKey_), secretKey_) != 0)
        return std::nullopt;
    return message;
}

// This needs no TeacherKey, only the public key that pupils' computers hold. Because every sealed
// result is at least 48 bytes long, an empty result always means failure.
QByteArray sealTo(const QByteArray& publicKey, const QByteArray& message)
{
    if (static_cast<std::size_t>(publicKey.size()) != crypto_box_PUBLICKEYBYTES || !cryptographyReady())
        return {};
    QByteArray sealed(message.size() + static_cast<qsizetype>(crypto_box_SEALBYTES), Qt::Uninitialized);
    if (crypto_box_seal(reinterpret_cast<unsigned char*>(sealed.data()), raw(message),
                        static_cast<unsigned long long>(message.size()), raw(publicKey)) != 0)
        return {};
    return sealed;
}

}  // namespace journal
