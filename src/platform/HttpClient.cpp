/*
 * Each request becomes a `Call`, a child of its owner, which goes from `connectAndSend` through
 * the certificate checks to `finished`, and from there back again for a redirect. Every outcome,
 * be it an answer from `standIn`, a timeout or a response, passes through `end`, which posts the
 * callback, so it never runs inside `send`. Destroying the owner, the call or the client before
 * that cancels without a callback. The client holds what the calls share: the cookies, the extra
 * authorities and the list of open calls.
 */
#include "platform/HttpClient.h"

#include <QNetworkAccessManager>
#include <QNetworkInterface>
#include <QNetworkReply>

#include <openssl/x509v3.h>
#include <zlib.h>

namespace {

using Error = HttpResponse::Error;

constexpr qsizetype maxBodySize = 64 << 20;
constexpr int maxRedirects = 5;

bool hasRouteTo(const QString& host)
{
    // Loopback needs no network. For other hosts one global address on this machine is enough;
    // nothing is looked up.
    if (host == "localhost" || QHostAddress(host).isLoopback())
        return true;
    return std::ranges::any_of(QNetworkInterface::allAddresses(),
                               [](const QHostAddress& address) { return address.isGlobal(); });
}

std::optional<QByteArray> gunzipped(QByteArray packed)
{
    z_stream stream{};
    // For zlib, 31 is the largest window, 15, plus 16 to expect a gzip header.
    inflateInit2(&stream, 31);
    stream.next_in = reinterpret_cast<Bytef*>(packed.data());
    stream.avail_in = uInt(packed.size());
    QByteArray bytes;
    int result = Z_OK;
    while (result == Z_OK && bytes.size() < maxBodySize) {
        char piece[16384];
        stream.next_out = reinterpret_cast<Bytef*>(piece);
        stream.avail_out = sizeof piece;
        result = inflate(&stream, Z_NO_FLUSH);
        bytes.append(piece, sizeof piece - stream.avail_out);
    }
    inflateEnd(&stream);
    // Stopping at the size limit leaves Z_OK and cut-off input gives an error, so only a stream
    // read to its end counts.
    return result == Z_STREAM_END ? std::optional(bytes) : std::nullopt;
}

} // namespace

class HttpClient::Call : public QObject {
public:
    Call(HttpClient& client, const HttpRequest& request, QObject* owner, std::function<void(const HttpResponse&)> done)
        : QObject(owner)
        , m_client(client)
        , m_request(request)
        , m_done(std::move(done))
    {
        m_client.m_calls << this;
        // Started once, so redirects share the one time limit.
        m_deadline.start(request.timeout, [this] { end({Error::TimedOut}); });
        if (const auto response = m_client.standIn ? m_client.standIn(request) : std::nullopt)
            end(*response);
        else
            connectAndSend();
    }

    ~Call() override { hangUp(); }

private:
    bool isSecure() const { return m_request.url.scheme() == "https"; }

    void connectAndSend()
    {
        // Without TLS there is no certificate for `trusts` to judge. Redirects pass through here
        // too.
        if (!isSecure() && (m_request.trusts || m_request.url.scheme() != "http"))
            return post(this, [this] { end({Error::Untrusted}); });

        QNetworkRequest request(m_request.url);
        for (auto it = m_request.headers.cbegin(); it != m_request.headers.cend(); ++it)
            request.setRawHeader(it.key(), it.value());
        request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
        request.setAttribute(QNetworkRequest::Http2AllowedAttribute, false);

        // A manager of its own has no kept-alive connection on which a request could be repeated unseen.
        auto* manager = new QNetworkAccessManager(this);
        if (m_request.usesCookies) {
            manager->setCookieJar(&m_client.m_cookies);
            // `setCookieJar` makes the manager the jar's parent, and the shared jar would be
            // deleted with it.
            m_client.m_cookies.setParent(nullptr);
        }
        m_connections = 0;
        m_reply = m_request.method == "GET" ? manager->get(request)
                                            : manager->sendCustomRequest(request, m_request.method, m_request.body);
        // The extra authority is asked only here: given to Qt, it would take the place of the system's.
        connect(m_reply, &QNetworkReply::sslErrors, this, [this] {
            const QList<QSslCertificate> chain = m_reply->sslConfiguration().peerCertificateChain();
            // Qt goes on only if the errors are ignored during this signal. Otherwise the
            // handshake fails and `finished` reports Untrusted.
            if (trustsPeer(m_client.extraAuthorityVouchesFor(chain, m_request.url.host())))
                m_reply->ignoreSslErrors();
        });
        connect(m_reply, &QNetworkReply::encrypted, this, [this] { connected(); });
        connect(m_reply, &QNetworkReply::downloadProgress, this, [this](qint64 received) {
            if (received > maxBodySize)
                end({Error::ConnectionLost});
        });
        connect(m_reply, &QNetworkReply::finished, this, [this] { finished(); });
    }

    bool trustsPeer(bool chainIsValid) const
    {
        if (!m_request.trusts)
            return chainIsValid;
        return m_request.trusts(m_reply->sslConfiguration().peerCertificateChain(), chainIsValid, m_request.url.host());
    }

    // Qt answers a closed connection by opening another and sending the request again. That is stopped here.
    void connected()
    {
        // `connectAndSend` resets the count for each redirect, so a second connection here means a
        // repeated request. The handshake has passed by now, so `trusts` is told that the chain is
        // valid.
        if (++m_connections > 1)
            end({Error::ConnectionLost});
        else if (!trustsPeer(true))
            end({Error::Untrusted});
    }

    void finished()
    {
        const int status = m_reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        const QNetworkReply::NetworkError error = m_reply->error();
        // Codes up to UnknownNetworkError mean a failed connection. A 404 has a higher code and is
        // returned as a response with its status.
        const bool isNetworkError = error != QNetworkReply::NoError && error <= QNetworkReply::UnknownNetworkError;
        if (status == 0 || isNetworkError) {
            // Once a connection is encrypted the request may have reached the server, so this is
            // told apart from never connecting. Over plain HTTP the count stays 0.
            if (m_connections > 0 || status != 0)
                return end({Error::ConnectionLost});
            return end({error == QNetworkReply::SslHandshakeFailedError ? Error::Untrusted : Error::CannotConnect});
        }

        const QUrl target = m_reply->attribute(QNetworkRequest::RedirectionTargetAttribute).toUrl();
        // A sixth redirect is not followed but returned as the response, with its own status.
        if (target.isValid() && m_request.followsRedirects && ++m_redirects <= maxRedirects) {
            m_request.url = m_request.url.resolved(target);
            // 307 and 308 keep the method and body; after the others a GET goes out without the
            // body.
            if (status != 307 && status != 308)
                m_request.method = "GET";
            return connectAndSend();
        }

        std::optional<QByteArray> body = m_reply->readAll();
        // Qt unpacks only when it asked for compression itself.
        if (m_request.headers.contains("Accept-Encoding") && m_reply->rawHeader("Content-Encoding") == "gzip")
            body = gunzipped(*body);
        if (!body)
            return end({Error::ConnectionLost});
        end({Error::None, status, m_reply->rawHeader("Content-Type").split(';').first().trimmed().toLower(), *body});
    }

    void hangUp()
    {
        // The destructor comes here again after `end` and returns before touching the client,
        // which the callback may have destroyed.
        if (!std::exchange(m_isOpen, false))
            return;
        m_client.m_calls.removeOne(this);
        abort();
    }

    void abort()
    {
        m_deadline.stop();
        if (QNetworkReply* reply = std::exchange(m_reply, nullptr)) {
            // Aborting emits the reply's `finished` signal at once, which would lead back into
            // `finished()`.
            reply->disconnect(this);
            reply->abort();
        }
    }

    // The callback runs outside the reply's signals, so that it may destroy the owner.
    void end(const HttpResponse& response)
    {
        abort();
        post(this, [this, response] {
            // More than one end may have been posted; the first to run wins.
            if (!m_isOpen)
                return;
            hangUp();
            // Without a parent the call outlives an owner that the callback destroys, and `m_done`
            // stays valid while it runs.
            setParent(nullptr);
            deleteLater();
            notify(m_done, response);
        });
    }

    HttpClient& m_client;
    HttpRequest m_request;
    std::function<void(const HttpResponse&)> m_done;
    Timer m_deadline;
    QNetworkReply* m_reply = nullptr;
    int m_connections = 0;
    int m_redirects = 0;
    bool m_isOpen = true;
};

HttpClient::HttpClient(const QString& caFile)
    : isReachable(hasRouteTo)
    , m_caFile(caFile)
{
}

HttpClient::~HttpClient()
{
    // A copy, because each destructor removes its call from `m_calls`.
    qDeleteAll(QList(m_calls));
}

void HttpClient::prepare() const
{
    QSslConfiguration::defaultConfiguration();
    // The result is dropped; the call reads the extra authorities ahead of the first request.
    extraAuthorities();
}

const QList<QSslCertificate>& HttpClient::extraAuthorities() const
{
    // An empty list is kept too, so the file is read once at most.
    if (!m_extraAuthorities)
        m_extraAuthorities = m_caFile.isEmpty() ? QList<QSslCertificate>() : QSslCertificate::fromPath(m_caFile);
    return *m_extraAuthorities;
}

QObject* HttpClient::send(const HttpRequest& request, QObject* owner, std::function<void(const HttpResponse&)> done)
{
    return new Call(*this, request, owner, std::move(done));
}

bool HttpClient::extraAuthorityVouchesFor(const QList<QSslCertificate>& chain, const QString& host) const
{
    if (chain.isEmpty())
        return false;
    const auto x509 = [](const QSslCertificate& certificate) { return static_cast<X509*>(certificate.handle()); };
    X509_STORE* store = X509_STORE_new();
    // Only the extra authorities can vouch here; the certificates that the server sent merely help
    // to link its own to one of them.
    for (const QSslCertificate& authority : extraAuthorities())
        X509_STORE_add_cert(store, x509(authority));
    STACK_OF(X509)* others = sk_X509_new_null();
    for (const QSslCertificate& certificate : chain)
        sk_X509_push(others, x509(certificate));

    X509_STORE_CTX* check = X509_STORE_CTX_new();
    X509_STORE_CTX_init(check, store, x509(chain.first()), others);
    X509_STORE_CTX_set_purpose(check, X509_PURPOSE_SSL_SERVER);
    X509_VERIFY_PARAM* wanted = X509_STORE_CTX_get0_param(check);
    const QByteArray name = host.toUtf8();
    const bool isNamed = QHostAddress(host).isNull() ? X509_VERIFY_PARAM_set1_host(wanted, name, name.size())
                                                     : X509_VERIFY_PARAM_set1_ip_asc(wanted, name);
    // OpenSSL takes an empty name to mean that no name is to be checked, so it is refused here.
    const bool isValid = isNamed && !name.isEmpty() && X509_verify_cert(check) == 1;

    // The check refers to the store and the list, so it is freed before them. `sk_X509_free` frees
    // the list alone, as the certificates belong to Qt's objects.
    X509_STORE_CTX_free(check);
    sk_X509_free(others);
    X509_STORE_free(store);
    return isValid;
}
