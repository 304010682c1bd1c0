/*
 * Takes the screen's sizes once, on construction, and turns the leading hex digits of a text into
 * a colour.
 */
#include "ui/Globle.h"

#include "platform/Environment.h"
#include "platform/NavigationBar.h"

#include <QRegularExpression>

Globle::Globle()
    : globleWidth(screenWidth())
    , globleHeight(screenHeight() - NavigationBar::statusHeight)
    , globleAllHeight(screenHeight())
{
}

Globle& Globle::shareInstance()
{
    return env().shared<Globle>();
}

QColor Globle::colorFromHexRGB(const QString& text)
{
    static const QRegularExpression number(R"(^\s*(?:0[xX])?([0-9a-fA-F]+))");
    // "FF811C" gives red 255, green 129 and blue 28. Without a match the capture is empty and
    // converts to 0.
    return QColor::fromRgb(number.match(text).captured(1).toUInt(nullptr, 16));
}
