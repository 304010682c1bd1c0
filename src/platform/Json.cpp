/*
 * Converts single JSON values for the templates in Json.h, which call these overloads for each
 * member and list entry.
 */
#include "platform/Json.h"

namespace Json {

// "id, default_" gives "id" and "default". Keys and members are paired by position, so the order
// must be kept.
QStringList splitKeys(const char* names)
{
    QStringList keys = QString(names).remove(' ').split(',');
    for (QString& key : keys) {
        if (key.endsWith('_'))
            key.chop(1);
    }
    return keys;
}

bool read(const QJsonValue& value, Text& out)
{
    out = Text::from(value);
    return out.isPresent();
}

bool read(const QJsonValue& value, QString& out)
{
    out = Text::from(value);
    return Text::from(value).isPresent();
}

bool read(const QJsonValue& value, bool& out)
{
    out = Text::from(value).boolean();
    return Text::from(value).isPresent();
}

bool read(const QJsonValue& value, qint64& out)
{
    out = Text::from(value).integer();
    return Text::from(value).isPresent();
}

bool read(const QJsonValue& value, QJsonValue& out)
{
    out = value;
    // JSON null is accepted here; only an undefined value, such as a missing key gives, is
    // refused.
    return !value.isUndefined();
}

bool read(const QJsonValue& value, QJsonObject& out)
{
    out = value.toObject();
    return value.isObject();
}

bool read(const QJsonValue& value, QJsonArray& out)
{
    out = value.toArray();
    return value.isArray();
}

} // namespace Json
