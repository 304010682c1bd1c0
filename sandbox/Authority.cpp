/*
 * Makes a certificate authority with OpenSSL, keeps it as PEM files in a folder and signs server
 * certificates with it. The constructor takes over a stored certificate and key if both can be
 * parsed, and otherwise creates and saves a new pair. issue() makes a fresh key and certificate at
 * each call and leaves them in memory. OpenSSL and Qt exchange these objects as PEM bytes, and the
 * smart pointers release the OpenSSL side.
 */
#include "sandbox/Authority.h"

#include <QDir>
#include <QHostAddress>
#include <QRandomGenerator>
#include <QSaveFile>
#include <QSslKey>

#include <openssl/pem.h>
#include <openssl/x509v3.h>

#include <memory>
#include <stdexcept>

namespace sandbox {
namespace {

using Key = std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)>;
using Certificate = std::unique_ptr<X509, decltype(&X509_free)>;
using Buffer = std::unique_ptr<BIO, decltype(&BIO_free)>;
using Extensions = QList<std::pair<int, QByteArray>>;

Key newKey()
{
    return {EVP_PKEY_Q_keygen(nullptr, nullptr, "EC", "P-256"), EVP_PKEY_free};
}

Buffer bufferOver(const QByteArray& bytes)
{
    // The BIO reads from the given bytes without copying them, so they must outlive it.
    return {BIO_new_mem_buf(bytes.constData(), int(bytes.size())), BIO_free};
}

// Lets the writer fill a memory BIO and returns its contents. The data pointer belongs to the BIO,
// so the bytes are copied before the buffer is freed.
template <class Writer>
QByteArray written(Writer write)
{
    const Buffer buffer(BIO_new(BIO_s_mem()), BIO_free);
    write(buffer.get());
    char* data = nullptr;
    const long size = BIO_get_mem_data(buffer.get(), &data);
    return {data, size};
}

QByteArray pemOf(const Key& key)
{
    return written([&](BIO* out) { PEM_write_bio_PrivateKey(out, key.get(), nullptr, nullptr, 0, nullptr, nullptr); });
}

/// A certificate for `key`; self-signed when there is no issuer.
QByteArray certify(const QByteArray& name, const Key& key, const Extensions& extensions, int days, X509* issuer,
                   const Key& issuerKey)
{
    constexpr long day = 24 * 60 * 60;
    const Certificate owner(X509_new(), X509_free);
    X509* certificate = owner.get();
    X509_set_version(certificate, X509_VERSION_3);
    // The shift leaves 63 random bits. Certificates of one issuer need different serial numbers,
    // and random ones need no stored counter.
    ASN1_INTEGER_set_uint64(X509_get_serialNumber(certificate), QRandomGenerator::system()->generate64() >> 1);
    // Starts a day in the past, so that a client whose clock is somewhat behind accepts the
    // certificate.
    X509_gmtime_adj(X509_getm_notBefore(certificate), -day);
    X509_gmtime_adj(X509_getm_notAfter(certificate), days * day);
    X509_set_pubkey(certificate, key.get());
    X509_NAME_add_entry_by_txt(X509_get_subject_name(certificate), "CN", MBSTRING_ASC,
                               reinterpret_cast<const unsigned char*>(name.constData()), -1, -1, 0);
    // When self-signed, the certificate is its own issuer, so its subject name must be set before
    // it is copied as the issuer name.
    issuer = issuer ? issuer : certificate;
    X509_set_issuer_name(certificate, X509_get_subject_name(issuer));

    X509V3_CTX context{};
    X509V3_set_ctx(&context, issuer, certificate, nullptr, nullptr, 0);
    for (const auto& [id, value] : extensions) {
        X509_EXTENSION* extension = X509V3_EXT_conf_nid(nullptr, &context, id, value.constData());
        X509_add_ext(certificate, extension, -1);
        // X509_add_ext() has added a copy, so this one is still ours to free.
        X509_EXTENSION_free(extension);
    }
    // The signature covers the names, dates, key and extensions, so it has to come after all of
    // them.
    X509_sign(certificate, issuerKey.get(), EVP_sha256());
    return written([&](BIO* out) { PEM_write_bio_X509(out, certificate); });
}

QByteArray read(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void write(const QString& path, const QByteArray& bytes)
{
    // The bytes go to a temporary file that takes the place of the target at commit(), so a failed
    // write leaves the old file as it was. Access is narrowed to the owner before anything is
    // written.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || !file.setPermissions(QFile::ReadOwner | QFile::WriteOwner)
        || file.write(bytes) != bytes.size() || !file.commit())
        throw std::runtime_error("cannot write " + path.toStdString());
}

} // namespace

// The initialisers rely on the order of the members: certificateFile() needs m_folder to be set
// already.
Authority::Authority(const QString& folder)
    : m_folder(QDir(folder).absolutePath())
    , m_certificate(read(certificateFile()))
    , m_key(read(m_folder + "/ca.key"))
{
    // A missing file reads as empty bytes, which parse to a null object, so first use and
    // unreadable contents both lead to a new authority.
    if (!QSslCertificate(m_certificate).isNull() && !QSslKey(m_key, QSsl::Ec).isNull())
        return;
    const Key key = newKey();
    m_key = pemOf(key);
    // Clients accept certificates signed by this one only if it is marked as an authority that may
    // sign others.
    const Extensions extensions{{NID_basic_constraints, "critical,CA:TRUE"}, {NID_key_usage, "critical,keyCertSign"}};
    m_certificate = certify("Corvenna sandbox authority", key, extensions, 3650, nullptr, key);
    // A folder that cannot be made shows up in the next line, where write() throws.
    QDir().mkpath(m_folder);
    write(m_folder + "/ca.key", m_key);
    write(certificateFile(), m_certificate);
}

QSslConfiguration Authority::issue(const QStringList& hosts) const
{
    const Certificate issuer(PEM_read_bio_X509(bufferOver(m_certificate).get(), nullptr, nullptr, nullptr), X509_free);
    const Key issuerKey(PEM_read_bio_PrivateKey(bufferOver(m_key).get(), nullptr, nullptr, nullptr), EVP_PKEY_free);
    QStringList names;
    for (const QString& host : hosts)
        names << (QHostAddress(host).isNull() ? "DNS:" : "IP:") + host;

    const Key key = newKey();
    const Extensions extensions{{NID_subject_alt_name, names.join(',').toLatin1()}, {NID_ext_key_usage, "serverAuth"}};
    QSslConfiguration configuration = QSslConfiguration::defaultConfiguration();
    configuration.setLocalCertificate(
        QSslCertificate(certify("Corvenna sandbox", key, extensions, 365, issuer.get(), issuerKey)));
    configuration.setPrivateKey(QSslKey(pemOf(key), QSsl::Ec));
    // On the server side this means that clients are not asked for a certificate.
    configuration.setPeerVerifyMode(QSslSocket::VerifyNone);
    return configuration;
}

} // namespace sandbox
