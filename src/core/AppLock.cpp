/*
 * Keeps one text per user in a single JSON object in the defaults and checks a typed pattern by
 * deriving its hash again. store() draws a fresh salt each time, while matches() takes the salt
 * and the round count from the entry itself. migrate() rewrites clear texts through store().
 */
#include "core/AppLock.h"

#include "core/Keys.h"
#include "platform/Environment.h"

#include <QRandomGenerator>

#include <openssl/crypto.h>
#include <openssl/evp.h>

namespace {

// An entry reads "pbkdf2-sha256$<rounds>$<salt>$<hash>", the last two in Base64.
const QString scheme = "pbkdf2-sha256";
// Each entry carries its own count, so a change here affects new entries only and old ones still
// match.
constexpr int rounds = 100'000;

QJsonObject entries()
{
    return defaults().value(Keys::gestureUnlock).toObject();
}

/// Empty after a failure.
QByteArray derive(const QString& pattern, const QByteArray& salt, int iterations)
{
    const QByteArray secret = pattern.toUtf8();
    QByteArray hash(32, 0);
    const bool worked = PKCS5_PBKDF2_HMAC(
        secret.data(), int(secret.size()), reinterpret_cast<const unsigned char*>(salt.data()), int(salt.size()),
        iterations, EVP_sha256(), int(hash.size()), reinterpret_cast<unsigned char*>(hash.data()));
    return worked ? hash : QByteArray();
}

} // namespace

bool Patterns::has(const QString& uid)
{
    return entries().contains(uid);
}

void Patterns::store(const QString& uid, const QString& pattern)
{
    if (uid.isEmpty() || pattern.isEmpty())
        return;
    std::array<quint32, 4> random;
    QRandomGenerator::system()->fillRange(random.data(), random.size());
    const QByteArray salt(reinterpret_cast<const char*>(random.data()), sizeof random);

    QJsonObject all = entries();
    all[uid] =
        QStringList{scheme, QString::number(rounds), salt.toBase64(), derive(pattern, salt, rounds).toBase64()}.join(
            '$');
    defaults().set(Keys::gestureUnlock, all);
}

bool Patterns::matches(const QString& uid, const QString& pattern)
{
    const QStringList fields = entries().value(uid).toString().split('$');
    // An unknown user gives an empty text, which splits into one field and fails here.
    if (fields.size() != 4 || fields[0] != scheme)
        return false;
    const QByteArray stored = QByteArray::fromBase64(fields[3].toLatin1());
    const QByteArray hash = derive(pattern, QByteArray::fromBase64(fields[2].toLatin1()), fields[1].toInt());
    // The lengths must agree first, because CRYPTO_memcmp reads that many bytes of both; its time
    // does not depend on where they differ.
    return !hash.isEmpty() && hash.size() == stored.size()
        && CRYPTO_memcmp(hash.data(), stored.data(), hash.size()) == 0;
}

void Patterns::remove(const QString& uid)
{
    QJsonObject all = entries();
    all.remove(uid);
    defaults().set(Keys::gestureUnlock, all);
}

void Patterns::migrate()
{
    // A lone text must be handled first, since entries() reads it as an empty object.
    if (const QJsonValue single = defaults().value(Keys::gestureUnlock); single.isString()) {
        defaults().remove(Keys::gestureUnlock);
        store(defaults().text(Keys::uid), single.toString());
    }
    // A copy, so that store() can rewrite the defaults during the loop.
    const QJsonObject all = entries();
    for (auto entry = all.begin(); entry != all.end(); ++entry) {
        if (const QString text = entry->toString(); !text.startsWith(scheme))
            store(entry.key(), text);
    }
}
