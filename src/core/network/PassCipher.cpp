/*
 * Encrypts a password with AES-256-CBC under a key hashed from a pass phrase, and returns it as
 * framed Base64 text.
 */
#include "core/network/PassCipher.h"

#include "platform/Environment.h"

#include <QCryptographicHash>

#include <openssl/evp.h>

QString PassCipher::encrypt(const QString& text, const QString& passPhrase)
{
    constexpr int blockSize = 16;
    const auto bytes = [](QByteArray& array) { return reinterpret_cast<unsigned char*>(array.data()); };
    // SHA-256 yields exactly the 32 bytes that AES-256 needs, whatever the phrase's length.
    QByteArray key = QCryptographicHash::hash(passPhrase.toUtf8(), QCryptographicHash::Sha256);
    QByteArray vector(blockSize, 0);
    QByteArray clear = text.toUtf8();
    // Padding adds 1 to 16 bytes: 20 bytes of text become 32, within the 36 reserved.
    QByteArray cipher(clear.size() + blockSize, 0);

    EVP_CIPHER_CTX* aes = EVP_CIPHER_CTX_new();
    int size = 0;
    int rest = 0;
    const bool worked = EVP_EncryptInit_ex(aes, EVP_aes_256_cbc(), nullptr, bytes(key), bytes(vector))
        && EVP_EncryptUpdate(aes, bytes(cipher), &size, bytes(clear), int(clear.size()))
        && EVP_EncryptFinal_ex(aes, bytes(cipher) + size, &rest);
    EVP_CIPHER_CTX_free(aes);
    // After a failed step nothing stands between the frame characters.
    return QString("䷬%1䷙").arg(QString::fromLatin1(cipher.left(worked ? size + rest : 0).toBase64()));
}

QString PassCipher::encrypt(const QString& text)
{
    return encrypt(text, env().settings.value("service/pass_phrase"));
}
