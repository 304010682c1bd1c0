#pragma once

#include "sandbox/Http.h"
#include "sandbox/World.h"

#include <QList>
#include <QPointer>

#include <optional>

class QTcpSocket;

namespace sandbox {

/// What to do with one request in place of the usual.
struct Fault {
    /// Sent without running the path's handler. The other faults run it: the service has acted, the answer is late
    /// or lost.
    std::optional<Reply> reply;
    /// Changes the handler's envelope before it is sent.
    std::function<void(QJsonObject& envelope)> edit;
    int delayMs = 0;
    /// The answer waits for Sandbox::release().
    bool hangs = false;
    bool drops = false;

    static Fault answer(Reply reply) { return {.reply = std::move(reply)}; }
    static Fault body(const QByteArray& bytes) { return answer({.body = bytes}); }
    static Fault status(int code) { return answer({.status = code, .body = "{}"}); }
    static Fault edited(std::function<void(QJsonObject&)> edit) { return {.edit = std::move(edit)}; }
    static Fault delay(int milliseconds) { return {.delayMs = milliseconds}; }
    static Fault hang() { return {.hangs = true}; }
    static Fault drop() { return {.drops = true}; }
};

/// The local stand-in for the platform's service: HTTPS for the service and the web pages, HTTP for pictures.
class Sandbox {
public:
    struct Options {
        /// Holds the certificate authority.
        QString stateDir;
        /// The HTTPS port; 0 takes a free one.
        quint16 port = 0;
        QStringList certificateHosts = {"localhost", "127.0.0.1"};
        std::function<QDateTime()> clock = [] { return QDateTime::currentDateTime(); };
    };

    /// Throws std::runtime_error when it cannot listen.
    explicit Sandbox(const Options& options);
    ~Sandbox();

    World& world() { return m_world; }
    /// Writes the settings file that points the app here, and returns its path.
    QString writeAppSettings() const;

    const QList<Request>& log() const { return m_log; }
    /// The logged requests for an action ("Invest/pbuyN") or a whole path.
    QList<Request> requests(const QString& action) const;
    void clearLog() { m_log.clear(); }

    /// Applies the fault to the next request for the action. Several for one action are used in order.
    void script(const QString& action, Fault fault);
    /// Asked for every request that has no script.
    std::function<Fault(const Request&)> faultFor;
    /// The hanging requests whose client still waits.
    int hangingCount() const;
    /// Answers the hanging requests, oldest first.
    void release();
    /// Refuses or accepts connections to the service.
    void setListening(bool listening);

private:
    class Listener;
    struct Held {
        QPointer<QObject> socket;
        QByteArray bytes;
    };

    void serve(const Request& request, QTcpSocket* socket);
    Fault takeFault(const Request& request);
    Reply replyTo(const Request& request);

    World m_world;
    QString m_stateDir;
    QString m_caFile;
    std::unique_ptr<Listener> m_secure;
    std::unique_ptr<Listener> m_plain;
    QList<Request> m_log;
    QMap<QString, QList<Fault>> m_scripts;
    QList<Held> m_held;
};

} // namespace sandbox
