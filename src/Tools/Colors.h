#pragma once

#include <QColor>

/// The app's colours. A grey is named by its hex value.
namespace Colors {

inline const QColor orange{0xFF, 0x81, 0x1C};
inline const QColor green{0x2A, 0xAC, 0x58};
/// Behind every screen.
inline const QColor background{0xF5, 0xF5, 0xF5};
/// The navigation bar.
inline const QColor bar{0xFA, 0xFA, 0xFA};
inline const QColor line{0xDD, 0xDD, 0xDD};

inline QColor grey(int level)
{
    return {level, level, level};
}

/// Black at an opacity from 0 to 1.
inline QColor black(float alpha)
{
    return QColor::fromRgbF(0, 0, 0, alpha);
}

inline QColor white(float alpha)
{
    return QColor::fromRgbF(1, 1, 1, alpha);
}

inline const QColor grey33 = grey(0x33);
inline const QColor grey55 = grey(0x55);
inline const QColor grey66 = grey(0x66);
inline const QColor grey77 = grey(0x77);
inline const QColor grey88 = grey(0x88);
inline const QColor grey99 = grey(0x99);
inline const QColor greyAA = grey(0xAA);
inline const QColor greyD8 = grey(0xD8);
inline const QColor greyE0 = grey(0xE0);
inline const QColor greyE2 = grey(0xE2);
inline const QColor greyE8 = grey(0xE8);
inline const QColor greyF0 = grey(0xF0);

} // namespace Colors
