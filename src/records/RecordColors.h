#pragma once

#include "Tools/Colors.h"

/// The colours that the record and liquidation screens share.
namespace RecordColors {

inline const QColor page = Colors::grey(248);
inline const QColor border = Colors::grey(223);
inline const QColor caption = Colors::grey(135);
inline const QColor timeline{97, 153, 232};

} // namespace RecordColors
