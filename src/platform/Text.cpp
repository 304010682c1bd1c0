#include "platform/Text.h"

#include <QLocale>
#include <QUrl>

Text::Text(const QString& text)
    : QString(text)
    , m_isPresent(true)
{
}

Text::Text(const char* text)
    : Text(QString::fromUtf8(text))
{
}

Text Text::from(const QJsonValue& value)
{
    if (value.isString())
        return value.toString();
    if (value.isBool())
        return value.toBool() ? "1" : "0";
    if (!value.isDouble())
        return {};
    // Whole numbers keep all their 64 bits.
    const qint64 whole = value.toInteger();
    return whole != 0 ? number(whole) : number(value.toDouble(), 'f', QLocale::FloatingPointShortest);
}

bool Text::boolean() const
{
    const QString text = trimmed();
    return text.startsWith('y', Qt::CaseInsensitive) || text.startsWith('t', Qt::CaseInsensitive) || integer() != 0;
}

QString percentEncoded(const QString& value)
{
    return QString::fromLatin1(QUrl::toPercentEncoding(value));
}
