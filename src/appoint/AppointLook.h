#pragma once

#include "platform/Text.h"

#include <QColor>

/// The colours and words that the appointment screens share.
namespace AppointLook {

inline const QColor blue{13, 133, 232};
inline const QColor amber{253, 154, 9};
inline const QColor zoneFullGrey{156, 156, 158};
inline constexpr auto zoneFull = "人数达上限,请等待";

inline QColor statusColor(const Text& status, const QColor& otherwise)
{
    switch (status.integer()) {
    case 0:
    case 3:
        return blue;
    case 1:
        return {252, 82, 64};
    case 2:
        return {74, 179, 23};
    default:
        return otherwise;
    }
}

/// A missing value gets no unit.
inline QString withUnit(const QString& value, const QString& unit)
{
    return value.isEmpty() || value.contains(unit) ? value : value + unit;
}

} // namespace AppointLook
