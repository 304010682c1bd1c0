#pragma once

#include <QStringList>

class Window;

/// What keeps a user from reading the texts on the window (labels and button titles), one line for each: a text cut by
/// its view or by what holds it, a text drawn too small, a text that goes on out of sight without a sign, and a text
/// that something drawn over it or a rule across it hides.
///
/// A label that is meant to end in an ellipsis says so (`Label::setElides`). A label may lie under a bar if scrolling
/// brings it clear. A button's title may too, but only whole: one that the keypad or anything else in front hides in
/// part is a finding, even where scrolling would bring it clear. What lies under a backdrop (a view that paints over it
/// and is as wide as the window and at least half as high, such as a dimming cover or a panel over the screen) is not
/// looked at, nor are the progress overlay and scroll indicators.
QStringList unreadableTexts(Window* window);
