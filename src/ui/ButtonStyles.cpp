/*
 * Styles a button in layers: each named look goes through apply(), directly or by way of
 * applyFlat(), which starts from baseStyle() and then sets the fill, the border and the pressed
 * state. A look with a title colour of its own sets it last, because baseStyle() makes the title
 * white.
 */
#include "ui/ButtonStyles.h"

#include "Tools/Colors.h"

namespace Styles {

namespace {

// Unchanged sets no title colour for the pressed state, so whatever the button has there stays.
enum class PressedTitle { Unchanged, Grey };

void apply(Button* button, QRgb background, QRgb border, QRgb pressed, PressedTitle pressedTitle)
{
    // Has to come first, or its black border would replace the one set below.
    baseStyle(button);
    button->setBackgroundColor(background);
    button->setBorder(1, border);
    button->setBackgroundImage(Picture::filled(pressed), Button::Highlighted);
    if (pressedTitle == PressedTitle::Grey)
        button->setTitleColor(Colors::greyAA, Button::Highlighted);
}

void applyFlat(Button* button, QRgb color, PressedTitle pressedTitle)
{
    // With one colour for all three, the border does not stand out and the fill stays the same
    // under a press; only the title can change.
    apply(button, color, color, color, pressedTitle);
}

} // namespace

void baseStyle(Button* button)
{
    button->setCornerRadius(4);
    button->setBorder(1, Qt::black);
    button->setTitleColor(Qt::white);
}

void BlueStyle(Button* button)
{
    applyFlat(button, 0x2B7DC2, PressedTitle::Grey);
}

void whiteStyle(Button* button)
{
    apply(button, 0xF0F2F2, 0xBABABA, 0xF0F2F2, PressedTitle::Grey);
    // QColor ignores the alpha byte of such a number, so the colour is opaque.
    button->setTitleColor(QColor(0x2269B5));
}

void orangeStyle(Button* button)
{
    applyFlat(button, 0xFF6E42, PressedTitle::Grey);
}

void defaultStyle(Button* button)
{
    apply(button, 0xFD9A09, 0xFD9A09, 0xF09106, PressedTitle::Grey);
}

void OrangeStyle(Button* button)
{
    // Border and pressed fill equal those of defaultStyle(); only the resting fill differs.
    apply(button, 0xFF811C, 0xFD9A09, 0xF09106, PressedTitle::Grey);
}

void primaryStyle(Button* button)
{
    apply(button, 0x2269B5, 0x2269B5, 0x1E64AA, PressedTitle::Grey);
}

void successStyle(Button* button)
{
    apply(button, 0x5CB85C, 0x4CAE4C, 0x45A454, PressedTitle::Unchanged);
}

void infoStyle(Button* button)
{
    apply(button, 0x5BC0DE, 0x46B8DA, 0x39B4D3, PressedTitle::Unchanged);
}

void warningStyle(Button* button)
{
    apply(button, 0xF0AD4E, 0xEEA236, 0xED9B43, PressedTitle::Unchanged);
}

void dangerStyle(Button* button)
{
    apply(button, 0xD9534F, 0xD43F3A, 0xD23033, PressedTitle::Unchanged);
}

void grayStyle(Button* button)
{
    applyFlat(button, 0xE8E8E8, PressedTitle::Unchanged);
    button->setTitleColor(Colors::grey77); // white could not be read
}

void newGrayStyle(Button* button)
{
    applyFlat(button, 0xD5D5D5, PressedTitle::Unchanged);
    // Before applyFlat() this would be lost to white.
    button->setTitleColor(Colors::grey66);
}

void greenStyle(Button* button)
{
    applyFlat(button, 0x29A22C, PressedTitle::Grey);
}

void TimeStyle(Button* button)
{
    applyFlat(button, 0x36C77D, PressedTitle::Grey);
}

void investRecordGreenStyle(Button* button)
{
    applyFlat(button, 0x66CA27, PressedTitle::Grey);
}

} // namespace Styles
