/*
 * Reads the built-in defaults, then the user's file into the same map, so that a later value
 * replaces an earlier one. load() checks the addresses and the certificate file before it returns,
 * and a StartError for the first problem leaves the caller without settings. The getters look
 * values up on each call and strip final slashes there.
 */
#include "platform/Settings.h"

#include "platform/Files.h"

#include <QFile>
#include <QUrl>

#include <openssl/pem.h>

namespace {

QString withoutFinalSlash(QString address)
{
    while (address.endsWith('/'))
        address.chop(1);
    return address;
}

void checkAddress(const QString& key, const QString& address, const QStringList& schemes)
{
    const QUrl url(address, QUrl::StrictMode);
    if (!url.isValid() || url.host().isEmpty() || url.hasQuery() || url.hasFragment()
        || !schemes.contains(url.scheme()))
        throw StartError(QString("%1 is no %2 address: \"%3\"").arg(key, schemes.join(" or "), address));
}

// Not QSslCertificate: it would load the whole TLS library before the launch picture is up.
bool holdsCertificate(const QByteArray& text)
{
    // The buffer reads `text` in place, without a copy. Only the PEM wrapping is decoded; the
    // certificate inside isn't parsed.
    BIO* source = BIO_new_mem_buf(text.constData(), int(text.size()));
    unsigned char* bytes = nullptr;
    long size = 0;
    const bool isFound = PEM_bytes_read_bio(&bytes, &size, nullptr, PEM_STRING_X509, source, nullptr, nullptr);
    // `bytes` is still null if nothing was found, which OPENSSL_free() accepts.
    OPENSSL_free(bytes);
    BIO_free(source);
    return isFound;
}

} // namespace

Settings Settings::load(const QString& userFile)
{
    Settings settings;
    settings.read(":/defaults.ini");
    if (!userFile.isEmpty())
        settings.read(userFile);

    checkAddress("base_url", settings.baseUrl(), {"https"});
    checkAddress("web_url", settings.webUrl(), {"https", "http"});
    // The setting may be empty, and then there is no file to check.
    const QString authority = settings.value("service/ca_file");
    if (!authority.isEmpty() && !holdsCertificate(readFile(authority)))
        throw StartError("ca_file holds no certificate: " + authority);
    return settings;
}

// Not QSettings: it takes any text for a settings file, and gives "," and ";" in a value a meaning.
void Settings::read(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw StartError(QString("cannot read the settings file %1: %2").arg(path, file.errorString()));

    QString section;
    int number = 0;
    for (const QString& raw : QString::fromUtf8(file.readAll()).split('\n')) {
        // Counted before blank lines and comments are skipped, so the number in an error matches
        // the file.
        ++number;
        const QString line = raw.trimmed();
        // The first "=" divides the line, so "a = b=c" gives the value "b=c". A ";" after a value
        // belongs to it, as only whole lines are comments.
        const qsizetype equals = line.indexOf('=');
        if (line.isEmpty() || line.startsWith(';') || line.startsWith('#'))
            continue;
        if (line.startsWith('[') && line.endsWith(']'))
            section = line.mid(1, line.size() - 2).trimmed();
        else if (equals > 0 && !section.isEmpty())
            m_values[section + '/' + line.left(equals).trimmed()] = line.mid(equals + 1).trimmed();
        else
            throw StartError(QString("%1, line %2: expected [section] or key = value").arg(path).arg(number));
    }
}

QString Settings::value(const QString& key) const
{
    if (!m_values.contains(key))
        qWarning().noquote() << "Unknown setting" << key;
    // An unknown key gives an empty string.
    return m_values.value(key);
}

QString Settings::baseUrl() const
{
    return withoutFinalSlash(value("service/base_url"));
}

QString Settings::webUrl() const
{
    return withoutFinalSlash(value("service/web_url"));
}
