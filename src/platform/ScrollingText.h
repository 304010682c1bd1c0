#pragma once

#include "platform/Label.h"
#include "platform/ScrollView.h"

/// Text to read, which scrolls when it is longer than its box, and then shows its indicator so that it doesn't look
/// complete.
class ScrollingText : public ScrollView {
public:
    explicit ScrollingText(const StyledText& text = {}, qreal fontSize = 14, const QColor& color = Qt::black,
                           qreal padding = 5)
        : label(add<Label>(text, fontSize, color))
    {
        label->setNumberOfLines(0);
        label->setLineSpacing(3);
        label->pin().fillX(padding).top(padding);
        setContentEnd(label, padding);
        setKeepsIndicatorShown(true);
    }

    Label* const label;
};
