#pragma once

#include "platform/View.h"

class Button;

/// The strip of buttons at the bottom of the form and of the detail. Each `show` replaces what it held.
class AppointActionBar : public View {
public:
    static constexpr qreal barHeight = 61;

    void showButton(const QString& title, Action action);
    void showCancelAndModify(Action cancel, Action modify);
    void showZoneFull();

private:
    Button* addButton(const QString& title, const QColor& background, Action action);
};
