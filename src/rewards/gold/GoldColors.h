#pragma once

#include "Tools/Colors.h"

/// The colours that the financial-gold screens share.
namespace GoldColors {

inline const QColor background = Colors::grey(250);
inline const QColor line = Colors::grey(222);
inline const QColor text = Colors::grey(69);
inline const QColor caption = Colors::grey(143);
inline const QColor earnings{46, 186, 0};
/// Money that is still at work.
inline const QColor running{36, 176, 48};

} // namespace GoldColors
