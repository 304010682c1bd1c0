#pragma once

#include "platform/Clock.h"
#include "platform/CookieStore.h"

#include <QMap>
#include <QSslConfiguration>
#include <QUrl>

struct HttpRequest {
    QUrl url;
    QByteArray method = "GET";
    QMap<QByteArray, QByteArray> headers;
    QByteArray body;
    Duration timeout = 30s;
    bool usesCookies = false;
    bool followsRedirects = true;
    /// Decides on a server, before anything is sent to it. When set, only HTTPS is spoken. When not, any server with a
    /// valid chain is trusted.
    std::function<bool(const QList<QSslCertificate>& chain, bool chainIsValid, const QString& host)> trusts;
};

struct HttpResponse {
    enum class Error {
        None,
        /// No connection was made, so nothing was sent.
        CannotConnect,
        Untrusted,
        TimedOut,
        /// The request may have arrived, but no whole answer did.
        ConnectionLost,
    };

    bool isOk() const { return error == Error::None && status >= 200 && status < 300; }

    Error error = Error::None;
    int status = 0;
    /// In lower case, without its parameters.
    QByteArray contentType;
    QByteArray body;
};

/// Sends each HTTPS request exactly once, on a connection of its own.
class HttpClient {
public:
    /// `caFile` names an extra trusted authority, or is empty.
    explicit HttpClient(const QString& caFile);
    ~HttpClient();

    /// `done` runs once, later. The request is abandoned, silently, with its owner or by deleting the returned object.
    QObject* send(const HttpRequest& request, QObject* owner, std::function<void(const HttpResponse&)> done);

    /// Loads the TLS library and the extra authority now, which the first request would otherwise wait for.
    void prepare() const;

    CookieStore& cookies() { return m_cookies; }
    /// Whether the chain leads to the extra authority and is valid for the host.
    bool extraAuthorityVouchesFor(const QList<QSslCertificate>& chain, const QString& host) const;
    int pendingCount() const { return int(m_calls.size()); }

    /// Whether there is any network on which the host could lie. Loopback always is reachable.
    std::function<bool(const QString& host)> isReachable;
    /// When set, it is asked before the network is, and may give the response itself.
    std::function<std::optional<HttpResponse>(const HttpRequest&)> standIn;

private:
    class Call;

    const QList<QSslCertificate>& extraAuthorities() const;

    QString m_caFile;
    mutable std::optional<QList<QSslCertificate>> m_extraAuthorities;
    CookieStore m_cookies;
    QList<Call*> m_calls;
};
