#pragma once

#include <QString>

#include <compare>
#include <concepts>
#include <optional>

/// An exact decimal number for money, rates and percentages: 12 places, saturating at about 10^24.
/// Only a division can lose anything, so divide last.
class Decimal {
public:
    enum class Rounding { HalfEven, HalfUp, Down };

    constexpr Decimal() = default;
    template <std::integral Whole>
    constexpr Decimal(Whole whole)
        : m_units(Units(whole) * one)
    {
    }

    /// The number that the text begins with, as the service's texts are read: "12.5%" is 12.5, "1,000" is 1, "x" is 0.
    static Decimal leading(QStringView text);
    /// Like `leading`, for amounts shown with commas: "1,000.00" is 1000.
    static Decimal withoutCommas(QString text) { return leading(text.remove(',')); }
    /// Nothing unless the whole text is a number.
    static std::optional<Decimal> parse(QStringView text);

    Decimal rounded(int places, Rounding rounding = Rounding::HalfEven) const;
    /// The whole part, cut towards zero and held within 64 bits.
    qint64 toInteger() const;
    /// For drawing only.
    double toDouble() const { return double(m_units) / double(one); }
    /// "1234.50", as "%.2f" would write it; never "-0.00".
    QString toFixed(int places, Rounding rounding = Rounding::HalfEven) const;
    /// "1,234.50"
    QString toGrouped(int places, Rounding rounding = Rounding::HalfEven) const;
    /// With as many places as it needs: "1234.5", "100".
    QString toString() const;

    Decimal operator-() const { return fromUnits(-m_units); }
    friend Decimal operator+(Decimal a, Decimal b) { return fromUnits(a.m_units + b.m_units); }
    friend Decimal operator-(Decimal a, Decimal b) { return a + -b; }
    friend Decimal operator*(Decimal a, Decimal b);
    /// A division by zero gives 0, and so does the remainder.
    friend Decimal operator/(Decimal a, Decimal b);
    friend Decimal operator%(Decimal a, Decimal b) { return b.m_units ? fromUnits(a.m_units % b.m_units) : Decimal(); }
    Decimal& operator+=(Decimal other) { return *this = *this + other; }
    Decimal& operator-=(Decimal other) { return *this = *this - other; }
    friend std::strong_ordering operator<=>(const Decimal&, const Decimal&) = default;

private:
    __extension__ using Units = __int128;
    static constexpr int scale = 12;
    static constexpr Units one = 1'000'000'000'000;
    static constexpr Units limit = one * one * one;

    static Decimal fromUnits(Units units);
    /// Reads a number from the front of `text` and leaves the rest there; nothing when it has no digit.
    static std::optional<Decimal> take(QStringView& text);

    Units m_units = 0;
};
