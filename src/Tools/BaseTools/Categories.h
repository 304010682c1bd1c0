#pragma once

#include "platform/Button.h"
#include "platform/Label.h"

#include <QImageIOHandler>

// Small additions to the platform's types, one namespace for each.

namespace MyLayel {
/// An invalid colour or no font leaves the label's default.
Label* labelWithFrame(const QRectF& frame, const QColor& textColor, Qt::Alignment alignment, const QString& text,
                      const std::optional<QFont>& font);
/// The size of the text within the bounds.
QSizeF adaptHeight(QSizeF bounds, int fontSize, const QString& labelText);
} // namespace MyLayel

namespace MyImage {
/// Null when the file is missing or holds no image.
QImage imageWithContentFileFromCaches(const QString& name);
Picture imageWithContentFileFromBuddle(const QString& name);
} // namespace MyImage

namespace MyButton {
Button* buttonWithFrame(const QRectF& frame, const Picture& normalImage, const Picture& selectImage, Action touch);
}

namespace MyColor {
/// All four from 0 to 255.
QColor colorWithRedNumber(float red, float green, float blue, float alpha);
} // namespace MyColor

namespace MyView {
void showboardwithWidth(View* view, qreal width, const QColor& boardColor);
}

namespace fixOrientation {
/// The image redrawn upright, given how it was stored (QImageReader::transformation).
QImage fixOrientation(const QImage& image, QImageIOHandler::Transformations orientation);
} // namespace fixOrientation

namespace timeTransfer {
/// Seconds since 1970 as "yyyy-MM-dd HH:mm:ss" in Shanghai.
QString timeTransferWithStr(const QString& seconds);
} // namespace timeTransfer

namespace Height {
/// In the 14-point font, in a column 300 wide, plus 1.
qreal heightByNSString(const QString& text);
} // namespace Height
