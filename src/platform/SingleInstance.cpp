/*
 * Lets a lock file decide which process owns a data folder, and a local socket carry messages to
 * that owner. The constructor takes the lock and then listens; a process that isn't the owner
 * calls sendToOwner(), which blocks until accept() on the other side has answered with a newline.
 * Both find the socket by computing the same path from the folder.
 */
#include "platform/SingleInstance.h"

#include "platform/Listener.h"
#include "platform/Settings.h"

#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QDir>
#include <QJsonDocument>
#include <QLocalSocket>
#include <QStandardPaths>
#include <QThread>

namespace {

// Limits the tries to connect, and then separately the wait for an answer.
constexpr int patienceMs = 10'000;

// A socket's path holds about a hundred bytes. Both folders are open to the user alone.
QString socketPathFor(const QString& dataDir)
{
    // The canonical path makes different spellings of one folder lead to one socket. The folder
    // must exist, or this is empty.
    const QString folder = QDir(dataDir).canonicalPath();
    if (folder.toUtf8().size() < 80)
        return folder + "/socket";
    return QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation) + "/corvenna-"
        + QCryptographicHash::hash(folder.toUtf8(), QCryptographicHash::Sha256).toHex().left(16);
}

} // namespace

SingleInstance::SingleInstance(const QString& dataDir)
    : m_socketPath(socketPathFor(dataDir))
    , m_lock(dataDir + "/lock")
{
    m_lock.setStaleLockTime(0); // only a dead process's lock is stale
    if (!m_lock.tryLock()) {
        if (m_lock.error() != QLockFile::LockFailedError)
            throw StartError("cannot write to the folder " + dataDir);
        // Another process has the lock. isOwner() is now false, and this object doesn't listen.
        return;
    }
    // A process that crashed can leave its socket file behind, and listen() would fail on it. This
    // must come after the lock, or it would remove the socket of a live owner.
    QLocalServer::removeServer(m_socketPath);
    m_server.setSocketOptions(QLocalServer::UserAccessOption);
    if (!m_server.listen(m_socketPath))
        qWarning().noquote() << "Links cannot reach this instance:" << m_server.errorString();
    QObject::connect(&m_server, &QLocalServer::newConnection, [this] { accept(); });
}

void SingleInstance::accept()
{
    // One signal may stand for several waiting connections.
    while (QLocalSocket* socket = m_server.nextPendingConnection()) {
        QObject::connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        QObject::connect(socket, &QLocalSocket::readyRead, socket, [this, socket] {
            // A message ends with a newline; a part of one stays in the buffer until the rest
            // arrives.
            if (!socket->canReadLine())
                return;
            const QJsonDocument message = QJsonDocument::fromJson(socket->readLine());
            // Answered before onMessage runs, so the sender doesn't wait for what the message sets
            // off.
            socket->write("\n");
            socket->disconnectFromServer();
            if (message.isObject())
                notify(onMessage, message.object());
        });
    }
}

void SingleInstance::sendToOwner(const QJsonObject& message) const
{
    QLocalSocket socket;
    // The owner may have taken the lock a moment ago, and not be listening yet.
    for (const QDeadlineTimer deadline(patienceMs); !deadline.hasExpired(); QThread::msleep(50)) {
        socket.connectToServer(m_socketPath);
        if (!socket.waitForConnected(patienceMs))
            continue;
        socket.write(QJsonDocument(message).toJson(QJsonDocument::Compact) + '\n');
        if (socket.waitForReadyRead(patienceMs))
            return;
        // Connected but not answered: the message may have arrived, so it isn't sent twice.
        break;
    }
    throw StartError("the app is running already, and does not answer");
}
