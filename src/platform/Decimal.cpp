/*
 * Numbers are whole counts of 10^-12 in a 128-bit integer, so 1.5 is 1,500,000,000,000 units.
 * Results are held within 10^36 units by `fromUnits`; the type has room for over 100 times that,
 * so a sum or one more decimal digit fits before the clamp. Text is read by `take` and written by
 * `toFixed`, on which the other readers and writers build.
 */
#include "platform/Decimal.h"

#include <algorithm>
#include <limits>

Decimal Decimal::fromUnits(Units units)
{
    Decimal result;
    result.m_units = std::clamp(units, -limit, limit);
    return result;
}

std::optional<Decimal> Decimal::take(QStringView& text)
{
    text = text.trimmed();
    const bool isNegative = text.startsWith('-');
    if (isNegative || text.startsWith('+'))
        text = text.mid(1);

    Units units = 0;
    Units place = one;
    bool hasDigit = false;
    for (bool isFraction = false; !text.isEmpty(); text = text.mid(1)) {
        // A second point is no digit and ends the number: "1.2.3" gives 1.2 and leaves ".3".
        if (text[0] == '.' && !std::exchange(isFraction, true))
            continue;
        const int digit = text[0].unicode() - '0';
        if (digit < 0 || digit > 9)
            break;
        hasDigit = true;
        // From the thirteenth decimal on `place` is 0, so further digits add nothing.
        units = isFraction ? units + digit * (place /= 10) : std::min(units * 10 + digit * one, limit);
    }
    return hasDigit ? std::optional(fromUnits(isNegative ? -units : units)) : std::nullopt;
}

Decimal Decimal::leading(QStringView text)
{
    return take(text).value_or(Decimal());
}

std::optional<Decimal> Decimal::parse(QStringView text)
{
    const std::optional<Decimal> number = take(text);
    return text.isEmpty() ? number : std::nullopt;
}

Decimal operator*(Decimal a, Decimal b)
{
    using Units = Decimal::Units;
    constexpr Units one = Decimal::one;
    if (std::abs(a.toDouble() * b.toDouble()) > 1e24)
        return Decimal::fromUnits((a.m_units < 0) == (b.m_units < 0) ? Decimal::limit : -Decimal::limit);
    const Units fraction = a.m_units % one;
    // The plain product of the units could overflow, so it is summed in parts: 1.5 * 2.5 is 1 *
    // 2.5 + 0.5 * 2 + 0.5 * 0.5 = 3.75. The check above keeps each part in range.
    return Decimal::fromUnits(a.m_units / one * b.m_units + fraction * (b.m_units / one)
                              + fraction * (b.m_units % one) / one);
}

Decimal operator/(Decimal a, Decimal b)
{
    if (b.m_units == 0)
        return {};
    Decimal::Units quotient = a.m_units / b.m_units;
    Decimal::Units rest = a.m_units % b.m_units;
    // Long division, one decimal a turn: 1 / 3 adds a 3 twelve times. What is left after that is
    // cut, not rounded.
    for (int place = 0; place < Decimal::scale; ++place) {
        rest *= 10;
        quotient = std::clamp(quotient * 10 + rest / b.m_units, -Decimal::limit, Decimal::limit);
        rest %= b.m_units;
    }
    return Decimal::fromUnits(quotient);
}

Decimal Decimal::rounded(int places, Rounding rounding) const
{
    Units step = 1;
    for (int place = std::max(places, 0); place < scale; ++place)
        step *= 10;
    const Units size = m_units < 0 ? -m_units : m_units;
    const Units twiceRest = size % step * 2;
    Units steps = size / step;
    // With two places 0.125 is a tie at 12 steps: HalfEven keeps 0.12, HalfUp gives 0.13. Since
    // the size is rounded without its sign, -0.125 mirrors this.
    const bool tieGoesUp = rounding == Rounding::HalfUp || steps % 2 == 1;
    if (rounding != Rounding::Down && (twiceRest > step || (twiceRest == step && tieGoesUp)))
        ++steps;
    return fromUnits(m_units < 0 ? -steps * step : steps * step);
}

qint64 Decimal::toInteger() const
{
    using Limits = std::numeric_limits<qint64>;
    return qint64(std::clamp<Units>(m_units / one, Limits::min(), Limits::max()));
}

QString Decimal::toFixed(int places, Rounding rounding) const
{
    const Units units = rounded(places, rounding).m_units;
    QString digits;
    // Makes at least 13 digits, so that 0.05 has a 0 before the point.
    for (Units rest = units < 0 ? -units : units; rest > 0 || digits.size() <= scale; rest /= 10)
        digits.prepend(QChar('0' + int(rest % 10)));
    const QString whole = (units < 0 ? "-" : "") + digits.chopped(scale);
    return places > 0 ? whole + '.' + digits.right(scale).leftJustified(places, '0', true) : whole;
}

QString Decimal::toGrouped(int places, Rounding rounding) const
{
    QString text = toFixed(places, rounding);
    const qsizetype firstDigit = text.startsWith('-') ? 1 : 0;
    // Going left keeps the positions still to come valid, and `firstDigit` keeps "-123" from
    // becoming "-,123".
    for (qsizetype at = (places > 0 ? text.indexOf('.') : text.size()) - 3; at > firstDigit; at -= 3)
        text.insert(at, ',');
    return text;
}

QString Decimal::toString() const
{
    QString text = toFixed(scale);
    while (text.endsWith('0'))
        text.chop(1);
    return text.endsWith('.') ? text.chopped(1) : text;
}
