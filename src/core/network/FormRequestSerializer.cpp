/*
 * Turns a method, an address and parameters into a request that the HTTP client can send. The
 * device's headers are worked out once, at construction, and copied into each request. Parameters
 * take one encoded form, which goes into the address or the body depending on the method.
 */
#include "core/network/FormRequestSerializer.h"

#include "core/network/ServerTrustPolicy.h"
#include "platform/Environment.h"

namespace {

/// Accents are taken off, and whatever else is not ASCII is left out.
QByteArray inAscii(const QString& text)
{
    // Decomposition splits "é" into "e" and an accent, and the filter then drops the accent.
    // Chinese characters vanish altogether.
    return text.normalized(QString::NormalizationForm_KD)
        .removeIf([](QChar c) { return c.unicode() > 126; })
        .toLatin1();
}

QString formOf(const Params& params)
{
    QStringList pairs;
    for (auto it = params.begin(); it != params.end(); ++it)
        pairs << percentEncoded(it.key()) + '=' + percentEncoded(it.value());
    return pairs.join('&');
}

} // namespace

QString serviceUrl(const QString& pathOrUrl)
{
    // Only a leading slash marks a path; anything else passes unchanged.
    return pathOrUrl.startsWith('/') ? env().settings.baseUrl() + pathOrUrl : pathOrUrl;
}

QString webPageUrl(const QString& fragment)
{
    return env().settings.webUrl() + '/' + fragment;
}

FormRequestSerializer::FormRequestSerializer()
{
    const Device& device = env().device;
    userAgent =
        inAscii(QString("velmora/%1 (%2; iOS %3; Scale/%4)")
                    .arg(device.appVersion, device.model, device.systemVersion, Decimal(device.scale()).toFixed(2)));

    QStringList languages;
    for (const QString& language : device.languages.mid(0, 6))
        languages << language + ";q=" + (Decimal(10 - languages.size()) / 10).toString();
    acceptLanguage = inAscii(languages.join(", "));
}

HttpRequest FormRequestSerializer::requestWithMethod(const QByteArray& method, const QString& url,
                                                     const Params& params) const
{
    HttpRequest request{.url = serviceUrl(url), .method = method, .usesCookies = true};
    request.headers = {{"User-Agent", userAgent},
                       {"Accept-Language", acceptLanguage},
                       {"Accept-Encoding", "gzip"},
                       {"Content-Type", "application/x-www-form-urlencoded"}};
    // The policy gets the result of the chain's check along with the certificates and the host,
    // and has the final say.
    request.trusts = [](const QList<QSslCertificate>& chain, bool chainIsValid, const QString& host) {
        return ServerTrustPolicy().evaluateServerTrust(chain, chainIsValid, host);
    };

    // The comparison is exact, so the method must be in capitals; "get" would send its parameters
    // in the body.
    if (method == "GET" || method == "HEAD" || method == "DELETE") {
        QStringList query{request.url.query(QUrl::FullyEncoded), formOf(params)};
        // Keeps a query that the address already has: "a=1" with parameter b=2 becomes "a=1&b=2".
        // Dropping empty parts avoids a stray "&".
        query.removeAll(QString());
        request.url.setQuery(query.join('&'));
    } else {
        request.body = formOf(params).toLatin1();
    }
    return request;
}
