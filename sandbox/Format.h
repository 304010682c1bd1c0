#pragma once

#include <QDateTime>
#include <QString>

#include <optional>

namespace sandbox {

/// Money, in whole fen.
using Fen = qint64;
/// An annual rate in hundredths of a percent: 850 is 8.50%.
using Rate = int;

constexpr Fen operator""_yuan(unsigned long long yuan)
{
    return Fen(yuan) * 100;
}

/// "1234.50"
QString plain(Fen amount);
/// "1,234.50"
QString grouped(Fen amount);
/// "1234" for whole yuan, else "1234.50".
QString brief(Fen amount);
/// Reads yuan with at most two decimals; nothing for any other text, a sign or a comma included.
std::optional<Fen> parseYuan(const QString& text);
/// "8.50", without the sign.
QString percent(Rate rate);
/// "1" or "0".
QString flag(bool value);
/// Keeps the first and last characters: masked("13800138000", 3, 4) is "138****8000".
QString masked(const QString& text, int head, int tail);

/// The day in Asia/Shanghai, the service's time zone.
QDate dayOf(const QDateTime& time);
/// "2026-03-01"
QString dateText(QDate day);
QString dateText(const QDateTime& time);
/// "2026-03-01 09:30:00"
QString timeText(const QDateTime& time);
/// Rounded up, so that a countdown never ends early; 0 once the time has come.
qint64 secondsUntil(const QDateTime& time, const QDateTime& now);

} // namespace sandbox
