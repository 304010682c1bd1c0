/*
 * Runs two local HTTP servers, one with TLS and one without, that share one World. Both pass their
 * requests to serve(), which logs them, picks a fault, and gets the reply from the fault or,
 * through replyTo(), from the router. onTheWire() packs the reply into raw bytes, which are then
 * sent at once or later, held until release(), or dropped with the connection.
 */
#include "sandbox/Sandbox.h"

#include "sandbox/Authority.h"
#include "sandbox/Router.h"

#include <QAbstractHttpServer>
#include <QHttpServerRequest>
#include <QJsonDocument>
#include <QMetaEnum>
#include <QSaveFile>
#include <QSslServer>
#include <QTimer>
#include <QUuid>

#include <zlib.h>

#include <stdexcept>

namespace sandbox {
namespace {

/// Reads a form as PHP does: "+" is a space.
void readForm(QByteArray form, QMap<QString, QString>& fields)
{
    // The plus signs are replaced before percent-decoding, so an encoded "%2B" still arrives as a
    // plus.
    for (const QByteArray& pair : form.replace('+', ' ').split('&')) {
        const qsizetype equals = pair.indexOf('=');
        // Skips pairs without "=" or without a name. A repeated name keeps its last value.
        if (equals > 0)
            fields[QUrl::fromPercentEncoding(pair.left(equals))] = QUrl::fromPercentEncoding(pair.mid(equals + 1));
    }
}

Request requestFrom(const QHttpServerRequest& raw, bool isSecure)
{
    Request request;
    // The enum's key is in mixed case, such as "Get"; the router compares with "GET".
    request.method = QString(QMetaEnum::fromType<QHttpServerRequest::Method>().valueToKey(int(raw.method()))).toUpper();
    request.host = raw.url().host();
    request.path = Router::pathOf(raw.url().path());
    request.isSecure = isSecure;
    request.body = raw.body();
    for (const auto& [name, value] : raw.headers())
        request.headers[name.toLower()] = value;
    readForm(raw.url().query(QUrl::FullyEncoded).toLatin1(), request.fields);
    // Read after the query, so a field in the body replaces one of the same name in the URL.
    if (request.headers.value("content-type").startsWith("application/x-www-form-urlencoded"))
        readForm(request.body, request.fields);
    return request;
}

QByteArray gzipped(QByteArray bytes)
{
    z_stream stream{};
    // 31 is the largest window of 15 bits plus 16, which asks zlib for a gzip header instead of
    // its own.
    deflateInit2(&stream, Z_BEST_SPEED, Z_DEFLATED, 31, 8, Z_DEFAULT_STRATEGY);
    // The bound covers the worst case, so the single deflate() call below can finish; the array is
    // cut to the real length afterwards.
    QByteArray packed(qsizetype(deflateBound(&stream, bytes.size())), 0);
    stream.next_in = reinterpret_cast<Bytef*>(bytes.data());
    stream.avail_in = uInt(bytes.size());
    stream.next_out = reinterpret_cast<Bytef*>(packed.data());
    stream.avail_out = uInt(packed.size());
    deflate(&stream, Z_FINISH);
    packed.resize(qsizetype(stream.total_out));
    deflateEnd(&stream);
    return packed;
}

QByteArray onTheWire(Reply reply, const Request& request)
{
    // Picture formats are compressed already, and an empty body would grow by the gzip header.
    if (request.headers.value("accept-encoding").contains("gzip") && !reply.contentType.startsWith("image/")
        && !reply.body.isEmpty()) {
        reply.body = gzipped(reply.body);
        reply.headers["Content-Encoding"] = "gzip";
    }
    reply.headers["Content-Type"] = reply.contentType;
    // Has to follow the compression, because the length counts the bytes really sent.
    reply.headers["Content-Length"] = QByteArray::number(reply.body.size());
    reply.headers["Cache-Control"] = "no-store";
    QByteArray bytes = "HTTP/1.1 " + QByteArray::number(reply.status) + " Sandbox\r\n";
    for (auto it = reply.headers.cbegin(); it != reply.headers.cend(); ++it)
        bytes += it.key() + ": " + it.value() + "\r\n";
    return bytes + "\r\n" + reply.body;
}

QTcpSocket* stillConnected(QObject* object)
{
    // The cast is unchecked, so the object must be a QTcpSocket or null.
    auto* socket = static_cast<QTcpSocket*>(object);
    return socket && socket->state() == QAbstractSocket::ConnectedState ? socket : nullptr;
}

} // namespace

class Sandbox::Listener : public QAbstractHttpServer {
public:
    Listener(Sandbox& sandbox, QTcpServer* tcp, quint16 wantedPort)
        : server(tcp)
        , m_sandbox(sandbox)
    {
        // Hands the server's ownership to this listener.
        server->setParent(this);
        if (!server->listen(QHostAddress::LocalHost, wantedPort))
            throw std::runtime_error("cannot listen: " + server->errorString().toStdString());
        // Read back because a wanted port of 0 lets the system choose a free one.
        port = server->serverPort();
        bind(server);
    }

    QTcpServer* const server;
    quint16 port = 0;

protected:
    bool handleRequest(const QHttpServerRequest& request, QTcpSocket* socket) override
    {
        // The cast gives null for a plain socket, and that is how a request is marked as secure or
        // not.
        m_sandbox.serve(requestFrom(request, qobject_cast<QSslSocket*>(socket)), socket);
        // Claims the request even when its answer is written later, so Qt sends none of its own.
        return true;
    }
    void missingHandler(const QHttpServerRequest&, QTcpSocket*) override { }

private:
    Sandbox& m_sandbox;
};

Sandbox::Sandbox(const Options& options)
    : m_world(options.clock)
    , m_stateDir(options.stateDir)
{
    const Authority authority(options.stateDir);
    m_caFile = authority.certificateFile();
    auto* tls = new QSslServer;
    tls->setSslConfiguration(authority.issue(options.certificateHosts));
    tls->setHandshakeTimeout(60'000);
    m_secure = std::make_unique<Listener>(*this, tls, options.port);
    m_plain = std::make_unique<Listener>(*this, new QTcpServer, 0);

    // Cookies ignore ports, so the web pages get a host name of their own.
    m_world.serviceUrl = QString("https://localhost:%1").arg(m_secure->port);
    m_world.webUrl = QString("https://127.0.0.1:%1").arg(m_secure->port);
    m_world.pictureUrl = QString("//127.0.0.1:%1").arg(m_plain->port);
}

Sandbox::~Sandbox() = default;

QString Sandbox::writeAppSettings() const
{
    // The text goes to a temporary file that replaces the old one on commit(), so a reader never
    // meets half a file. A failed open also makes commit() fail.
    QSaveFile settings(m_stateDir + "/corvenna.ini");
    settings.open(QIODevice::WriteOnly);
    // One arg() call fills all the places at once, so a percent sign in a value is not taken for
    // another place.
    settings.write(QString(file("data/corvenna.ini")).arg(m_world.serviceUrl, m_world.webUrl, m_caFile).toUtf8());
    if (!settings.commit())
        throw std::runtime_error("cannot write " + settings.fileName().toStdString());
    return settings.fileName();
}

QList<Request> Sandbox::requests(const QString& action) const
{
    QList<Request> found = m_log;
    found.removeIf([path = Router::pathOf(action)](const Request& request) { return request.path != path; });
    return found;
}

void Sandbox::script(const QString& action, Fault fault)
{
    // Faults for one path queue up and are used once each, in this order.
    m_scripts[Router::pathOf(action)] << std::move(fault);
}

int Sandbox::hangingCount() const
{
    return int(std::ranges::count_if(m_held, [](const Held& held) { return stillConnected(held.socket) != nullptr; }));
}

void Sandbox::release()
{
    // The list is emptied before anything is written. Replies whose client has gone are discarded.
    for (const Held& held : std::exchange(m_held, {})) {
        if (QTcpSocket* socket = stillConnected(held.socket))
            socket->write(held.bytes);
    }
}

void Sandbox::setListening(bool listening)
{
    // Reopens the same port, so the addresses given out earlier stay valid. The plain listener is
    // not affected.
    if (listening)
        m_secure->server->listen(QHostAddress::LocalHost, m_secure->port);
    else
        m_secure->server->close();
}

Fault Sandbox::takeFault(const Request& request)
{
    // Scripted faults come first; faultFor is asked only when none is left for the path.
    if (QList<Fault>& scripted = m_scripts[request.path]; !scripted.isEmpty())
        return scripted.takeFirst();
    return faultFor ? faultFor(request) : Fault();
}

Reply Sandbox::replyTo(const Request& request)
{
    // A client keeps its id when the session behind it has expired, as with PHP. Only the service hands out ids.
    QString id = request.cookie("PHPSESSID");
    const bool isNew = id.isEmpty() && request.path.startsWith("/Mobile2/");
    if (isNew)
        id = QUuid::createUuid().toString(QUuid::Id128);

    Session none;
    // This binds a reference, so what a handler changes stays in the stored session. An unknown id
    // gets a new, empty session; without an id the changes vanish with the local one.
    Call call{request, m_world, id.isEmpty() ? none : m_world.sessions[id]};
    Reply reply = Router::shared().handle(call);
    // Several first requests may be under way at once; an id that holds nothing must not replace one that does.
    if (isNew && (!call.session.uid.isEmpty() || !call.session.notes.isEmpty()))
        reply.headers["Set-Cookie"] = "PHPSESSID=" + id.toLatin1() + "; Path=/; Secure; HttpOnly";
    else if (isNew)
        m_world.sessions.erase(id);
    return reply;
}

void Sandbox::serve(const Request& request, QTcpSocket* socket)
{
    // Logged ahead of the fault, so dropped and hanging requests are found by requests() too.
    m_log << request;
    const Fault fault = takeFault(request);
    // A fault with its own reply keeps the router from running and the world unchanged. In the
    // other cases the handler has done its work, even if the client never gets the answer.
    Reply reply = fault.reply ? *fault.reply : replyTo(request);
    if (fault.edit) {
        // A body that is not a JSON object reaches the edit as an empty one. Status and headers
        // stay as they were.
        QJsonObject envelope = QJsonDocument::fromJson(reply.body).object();
        fault.edit(envelope);
        reply.body = Reply::json(envelope).body;
    }

    const QByteArray bytes = onTheWire(reply, request);
    socket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
    // Dropping wins over hanging, and hanging over a delay. Even a delay of 0 waits for the event
    // loop, and a socket destroyed in the meantime cancels its timer.
    if (fault.drops)
        QTimer::singleShot(0, socket, &QTcpSocket::disconnectFromHost);
    else if (fault.hangs)
        m_held << Held{socket, bytes};
    else
        QTimer::singleShot(fault.delayMs, socket, [socket, bytes] { socket->write(bytes); });
}

} // namespace sandbox
