#pragma once

#include "platform/Decimal.h"

#include <QJsonValue>
#include <QString>

/// A text of the service. An absent one reads as empty, and `isPresent` tells the two apart.
///
/// Its numbers are read leniently, by their leading digits: "100.00" is 100 and "12.5%" is 12.5. QString's own
/// `toInt` and `toDouble` give 0 for those, so they are hidden. Wrap any string to read it this way:
/// `Text(s).integer()`.
class Text : public QString {
public:
    Text() = default;
    Text(const QString& text);
    Text(const char* text);
    /// A text as it is, a number in digits, true and false as "1" and "0"; anything else is absent.
    static Text from(const QJsonValue& value);

    bool isPresent() const { return m_isPresent; }
    /// The text, or the fallback when it is absent.
    QString orElse(const QString& fallback) const { return m_isPresent ? *this : fallback; }

    qint64 integer() const { return decimal().toInteger(); }
    Decimal decimal() const { return Decimal::leading(*this); }
    /// True when it begins with Y, T or a whole number other than 0.
    bool boolean() const;

    int toInt() const = delete;
    qint64 toLongLong() const = delete;
    double toDouble() const = delete;
    float toFloat() const = delete;

private:
    bool m_isPresent = false;
};

/// A value made safe to put into an address.
QString percentEncoded(const QString& value);
