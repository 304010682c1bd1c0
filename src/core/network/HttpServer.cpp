/*
 * Sends an envelope's fields to the service and turns the HTTP response into one status plus a
 * filled envelope. sendMessage builds the request and hands it to send, which adds the timeout and
 * the log lines; the callback lets read classify the response before done hears of it. The
 * caller's envelope is copied, so the answer lands in the copy that done receives.
 */
#include "core/network/HttpServer.h"

#include "core/Api.h"
#include "core/network/FormRequestSerializer.h"
#include "platform/Environment.h"

#include <QJsonDocument>
#include <QLoggingCategory>

namespace {

/// Switched on with QT_LOGGING_RULES="corvenna.network.debug=true". It never holds a field, a cookie or a body.
Q_LOGGING_CATEGORY(networkLog, "corvenna.network", QtInfoMsg)

using Status = HttpServer::Status;

Status read(const HttpResponse& response, message& envelope)
{
    static const QByteArrayList jsonTypes{"application/json", "text/json", "text/javascript", "text/html"};
    switch (response.error) {
    case HttpResponse::Error::CannotConnect:
        return Status::CannotConnect;
    case HttpResponse::Error::Untrusted:
        return Status::Untrusted;
    case HttpResponse::Error::TimedOut:
        return Status::TimedOut;
    default:
        break;
    }
    // Tested before the body, or an empty 204 would count as Unreadable.
    if (response.isOk() && response.status != 200)
        return Status::OtherSuccess;
    const QJsonDocument document = QJsonDocument::fromJson(response.body);
    if (!response.isOk() || !jsonTypes.contains(response.contentType) || !document.isObject())
        return Status::Unreadable;
    envelope.parseResponse(document.object());
    return Status::Answered;
}

} // namespace

bool movesMoney(const QString& requestURL)
{
    const auto paths = {Api::Invest::pbuyN, Api::PayAccount::applyCashout, Api::FastCash::doAddCash,
                        Api::Appoint::apply, Api::Appoint::doEditAppoint};
    // Both sides go through serviceUrl and are cut to the path, so a full address or an added
    // query still matches the entry in Api.h.
    const QString path = QUrl(serviceUrl(requestURL)).path();
    return std::ranges::any_of(paths, [&](const char* each) { return QUrl(serviceUrl(each)).path() == path; });
}

HttpServer& HttpServer::sharedHttpServer()
{
    return env().shared<HttpServer>();
}

void HttpServer::sendMessage(const message& envelope, const QString& serviceURL, bool isPostMethod, QObject* owner,
                             Done done) const
{
    HttpRequest request =
        FormRequestSerializer().requestWithMethod(isPostMethod ? "POST" : "GET", serviceURL, envelope.getRequest());
    // A followed redirect could deliver the same payment a second time.
    request.followsRedirects = !movesMoney(serviceURL);
    send(request, envelope, owner, std::move(done));
}

void HttpServer::send(HttpRequest request, const message& envelope, QObject* owner, Done done) const
{
    request.timeout = timeOut;
    // The path alone goes into the log, because a query may hold fields.
    const QString line = request.method + ' ' + request.url.path();
    qCDebug(networkLog).noquote() << "请求的地址：" + line;
    env().http->send(request, owner, [line, envelope = envelope, done](const HttpResponse& response) mutable {
        const Status status = read(response, envelope);
        qCDebug(networkLog).noquote() << "应答报文:" + line << "HTTP" << response.status
                                      << (envelope.getRspcode() == "1" ? "accepted" : "failed");
        done(status, envelope);
    });
}
