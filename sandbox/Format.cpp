/*
 * Turns amounts, rates and times into text and reads typed yuan back into fen. Money stays in
 * integers throughout, and days and times are first moved to a fixed UTC+8 offset, so the
 * machine's own time zone has no effect.
 */
#include "sandbox/Format.h"

#include <QRegularExpression>

namespace sandbox {
namespace {

QDateTime inShanghai(const QDateTime& time)
{
    return time.toOffsetFromUtc(8 * 3600);
}

} // namespace

QString plain(Fen amount)
{
    return QString::asprintf("%s%lld.%02lld", amount < 0 ? "-" : "", qAbs(amount) / 100, qAbs(amount) % 100);
}

QString grouped(Fen amount)
{
    QString text = plain(amount);
    // The first comma goes six places from the end, past ".00" and three digits: "123456.00"
    // becomes "123,456.00". The bound stops a comma at the front or right behind a minus sign.
    for (qsizetype at = text.size() - 6; at > (amount < 0 ? 1 : 0); at -= 3)
        text.insert(at, ',');
    return text;
}

QString brief(Fen amount)
{
    return amount % 100 ? plain(amount) : QString::number(amount / 100);
}

std::optional<Fen> parseYuan(const QString& text)
{
    static const QRegularExpression form(R"(\A([0-9]{1,10})(?:\.([0-9]{0,2}))?\z)");
    const QRegularExpressionMatch match = form.match(text);
    if (!match.hasMatch())
        return {};
    // Padding turns "12.5" into 1200 + 50, and a missing or empty fraction into "00".
    return match.captured(1).toLongLong() * 100 + match.captured(2).leftJustified(2, '0').toInt();
}

QString percent(Rate rate)
{
    return plain(rate);
}

QString flag(bool value)
{
    return value ? "1" : "0";
}

QString masked(const QString& text, int head, int tail)
{
    if (text.size() <= head + tail)
        return text;
    return text.left(head) + QString(text.size() - head - tail, '*') + text.right(tail);
}

QDate dayOf(const QDateTime& time)
{
    return inShanghai(time).date();
}

QString dateText(QDate day)
{
    return day.toString(Qt::ISODate);
}

QString dateText(const QDateTime& time)
{
    return dateText(dayOf(time));
}

QString timeText(const QDateTime& time)
{
    return inShanghai(time).toString("yyyy-MM-dd HH:mm:ss");
}

qint64 secondsUntil(const QDateTime& time, const QDateTime& now)
{
    return std::max<qint64>(0, (now.msecsTo(time) + 999) / 1000);
}

} // namespace sandbox
