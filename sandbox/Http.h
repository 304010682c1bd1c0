#pragma once

#include <QJsonObject>
#include <QMap>
#include <QString>

namespace sandbox {

/// A request as it arrived.
struct Request {
    QString method;
    QString host;
    QString path;
    bool isSecure = false;
    /// The query's and the form body's fields, decoded.
    QMap<QString, QString> fields;
    /// By lower-case name.
    QMap<QByteArray, QByteArray> headers;
    QByteArray body;

    QString operator[](const QString& field) const { return fields.value(field); }
    QString cookie(const QByteArray& name) const;
};

struct Reply {
    int status = 200;
    QByteArray contentType = "application/json";
    QByteArray body;
    QMap<QByteArray, QByteArray> headers;

    /// The envelope of an accepted request.
    static Reply ok(const QJsonValue& data = QJsonObject(), const QString& message = {});
    /// The envelope of a refused request.
    static Reply refused(const QString& message);
    /// The envelope for a request that needs a session and has none.
    static Reply signedOut();
    static Reply json(const QJsonObject& object);
    static Reply html(const QString& page);
};

/// Thrown by a handler to refuse the request with this message.
struct Refusal {
    QString message;
};

/// A file below sandbox/, such as "web/index.html".
QByteArray file(const QString& path);
/// The JSON of sandbox/data/<name>.json.
QJsonValue data(const QString& name);

} // namespace sandbox
