/*
 * Builds the JSON envelopes and HTML replies, looks up cookies, and reads the sandbox's built-in
 * resources. A resource that cannot be read is logged and yields empty content, so the caller
 * carries on.
 */
#include "sandbox/Http.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>

namespace sandbox {

QString Request::cookie(const QByteArray& name) const
{
    for (const QByteArray& pair : headers.value("cookie").split(';')) {
        // Pairs are separated by "; ", hence the trimming. Comparing with the "=" included keeps a
        // longer name with the same beginning from matching.
        if (pair.trimmed().startsWith(name + '='))
            return pair.trimmed().mid(name.size() + 1);
    }
    return {};
}

Reply Reply::ok(const QJsonValue& data, const QString& message)
{
    return json({{"boolen", 1}, {"message", message}, {"data", data}});
}

Reply Reply::refused(const QString& message)
{
    return json({{"boolen", 0}, {"message", message}});
}

Reply Reply::signedOut()
{
    return json({{"boolen", 0}, {"message", "请先登录"}, {"logined", 0}});
}

Reply Reply::json(const QJsonObject& object)
{
    return {.body = QJsonDocument(object).toJson(QJsonDocument::Compact)};
}

Reply Reply::html(const QString& page)
{
    return {.contentType = "text/html; charset=utf-8", .body = page.toUtf8()};
}

QByteArray file(const QString& path)
{
    QFile source(":/sandbox/" + path);
    if (!source.open(QIODevice::ReadOnly))
        qWarning().noquote() << "The sandbox has no file" << path;
    return source.readAll();
}

QJsonValue data(const QString& name)
{
    const QJsonDocument document = QJsonDocument::fromJson(file("data/" + name + ".json"));
    if (document.isNull())
        qWarning().noquote() << "Unreadable sandbox data" << name;
    // A null document is no array, so unreadable data ends up as an empty object.
    return document.isArray() ? QJsonValue(document.array()) : QJsonValue(document.object());
}

} // namespace sandbox
