#pragma once

#include <QColor>

/// The screen's measures as the shared channel pager sees them, and a reader of bare hex colours.
struct Globle {
    Globle();
    static Globle& shareInstance();
    /// From "FF811C" or "0xFF811C"; black for a text that begins with anything else, "#" included.
    static QColor colorFromHexRGB(const QString& text);

    qreal globleWidth;
    /// Below the status bar.
    qreal globleHeight;
    qreal globleAllHeight;
};
