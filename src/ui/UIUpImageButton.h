#pragma once

#include "platform/Button.h"

/// A button with a small image above its title.
class UIUpImageButton : public Button {
public:
    explicit UIUpImageButton(const QString& title = {}, const Picture& image = {}, qreal fontSize = 12,
                             const QColor& color = Qt::white)
        : Button(title, fontSize, color)
    {
        setImage(image);
        setImageSize({21, 21});
        setImagePosition(ImagePosition::Top, 5);
        setContentInsets({0, 5, 0, 0});
    }
};
