#pragma once

#include <QJsonObject>
#include <QLocalServer>
#include <QLockFile>

#include <functional>

/// Lets one process own a data folder. A later one hands it a message, over a socket that only this user can open.
class SingleInstance {
public:
    /// Becomes the owner, unless another process is.
    explicit SingleInstance(const QString& dataDir);

    bool isOwner() const { return m_lock.isLocked(); }
    /// Waits until the owner has the message. Throws a StartError when it does not answer.
    void sendToOwner(const QJsonObject& message) const;

    std::function<void(const QJsonObject&)> onMessage;

private:
    void accept();

    QString m_socketPath;
    QLockFile m_lock;
    QLocalServer m_server;
};
