#pragma once

#include "platform/Pictures.h"
#include "platform/View.h"

/// A white panel of picture buttons, four to a row. It has its own size.
class NewsMenuView : public View {
public:
    struct Item {
        QString title;
        Picture image;
        Picture imagepress = {};
    };
    /// Two rows with titles and borders, or one row of pictures alone.
    enum class Look { Titled, ImagesOnly };
    using Selection = std::function<void(int index)>;

    NewsMenuView(const QList<Item>& items, Look look, Selection selectionBlock);

    Selection selectionBlock;
};
