#pragma once

#include "platform/Button.h"

/// The app's button looks, each in one call: `Styles::defaultStyle(button)`. The button needs no size yet.
namespace Styles {

/// Rounded corners and a white title; every style starts from it.
void baseStyle(Button* button);

void BlueStyle(Button* button);
void whiteStyle(Button* button);
/// A reddish orange; not the same as `OrangeStyle`.
void orangeStyle(Button* button);
/// The common action button, in amber.
void defaultStyle(Button* button);
/// The main action button, in the app's orange.
void OrangeStyle(Button* button);
void primaryStyle(Button* button);
void successStyle(Button* button);
void infoStyle(Button* button);
void warningStyle(Button* button);
void dangerStyle(Button* button);
void grayStyle(Button* button);
void newGrayStyle(Button* button);
void greenStyle(Button* button);
void TimeStyle(Button* button);
void investRecordGreenStyle(Button* button);

} // namespace Styles
