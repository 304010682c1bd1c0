/*
 * Free helpers that build labels and buttons, load and turn images, and format or measure text.
 * They keep nothing between calls, so their order does not matter. The label and the button come
 * from new without a parent, which leaves it to the caller to put them into a view.
 */
#include "Tools/BaseTools/Categories.h"

#include "platform/Environment.h"

#include <QTimeZone>

Label* MyLayel::labelWithFrame(const QRectF& frame, const QColor& textColor, Qt::Alignment alignment,
                               const QString& text, const std::optional<QFont>& font)
{
    // The fallbacks are the system font at 17 points and black.
    auto* label =
        new Label(text, font.value_or(systemFont(17)), textColor.isValid() ? textColor : Qt::black, alignment);
    label->setFrame(frame);
    return label;
}

QSizeF MyLayel::adaptHeight(QSizeF bounds, int fontSize, const QString& labelText)
{
    // The text is measured at the width of the bounds and then cut to them: a text that needs 200
    // by 90 in bounds of 200 by 60 gives 200 by 60.
    return textSize(labelText, systemFont(fontSize), bounds.width()).boundedTo(bounds);
}

QImage MyImage::imageWithContentFileFromCaches(const QString& name)
{
    return QImage(env().cachesDir + '/' + name);
}

Picture MyImage::imageWithContentFileFromBuddle(const QString& name)
{
    // Checking first means that an unknown name gives an empty Picture.
    return Picture::exists(name) ? Picture(name) : Picture();
}

Button* MyButton::buttonWithFrame(const QRectF& frame, const Picture& normalImage, const Picture& selectImage,
                                  Action touch)
{
    auto* button = new Button;
    button->setFrame(frame);
    button->setBackgroundImage(normalImage);
    // Skipped for a null picture, so that the selected state is not given an empty background.
    if (!selectImage.isNull())
        button->setBackgroundImage(selectImage, Button::Selected);
    button->onTap = std::move(touch);
    return button;
}

QColor MyColor::colorWithRedNumber(float red, float green, float blue, float alpha)
{
    // Alpha is divided by 255 like the colours, so opaque is 255 and not 1; 51 gives 0.2.
    return QColor::fromRgbF(red / 255, green / 255, blue / 255, alpha / 255);
}

void MyView::showboardwithWidth(View* view, qreal width, const QColor& boardColor)
{
    view->setBorder(width, boardColor);
}

QImage fixOrientation::fixOrientation(const QImage& image, QImageIOHandler::Transformations orientation)
{
    // Mirroring has to come before the turn, as Qt defines the combined flags. Rotate270, for
    // example, is Mirror, Flip and Rotate90 together: both mirrorings make 180 degrees, and the
    // turn adds 90.
    const QImage mirrored = image.mirrored(orientation & QImageIOHandler::TransformationMirror,
                                           orientation & QImageIOHandler::TransformationFlip);
    return orientation & QImageIOHandler::TransformationRotate90 ? mirrored.transformed(QTransform().rotate(90))
                                                                 : mirrored;
}

QString timeTransfer::timeTransferWithStr(const QString& seconds)
{
    // Keeps the count within 32 bits: "3000000000" becomes 2147483647, which is shown as
    // 2038-01-19 11:14:07.
    const qint64 count = std::clamp<qint64>(Text(seconds).integer(), INT32_MIN, INT32_MAX);
    return QDateTime::fromSecsSinceEpoch(count, QTimeZone("Asia/Shanghai")).toString("yyyy-MM-dd HH:mm:ss");
}

qreal Height::heightByNSString(const QString& text)
{
    return textSize(text, systemFont(14), 300).height() + 1;
}
