/*
 * Lays out picture buttons in a grid of four columns and reports a tap by the item's index in the
 * list. The panel's size depends on the look and not on the number of items.
 */
#include "news/NewsMenuView.h"

#include "Tools/Colors.h"
#include "platform/Views.h"

NewsMenuView::NewsMenuView(const QList<Item>& items, Look look, Selection selection)
    : View(Qt::white)
    , selectionBlock(std::move(selection))
{
    constexpr int columns = 4;
    constexpr qreal rowHeight = 75;
    const qreal width = screenWidth() / columns;
    pin().size(screenWidth(), look == Look::Titled ? 2 * rowHeight : rowHeight);

    for (int index = 0; index < items.size(); ++index) {
        const Item& item = items[index];
        // Index 5 lands in row 1, column 1. There is no third row, so a titled panel has room for
        // eight items and one of pictures alone for four.
        const int row = index < columns ? 0 : 1;
        auto* button = add<Button>(look == Look::Titled ? item.title : QString(), 12, Colors::grey(94));
        button->setFrame((index - row * columns) * width, row * rowHeight, width, rowHeight);
        // Keeps the title available to screen readers when the button shows a picture alone.
        button->setAccessibleName(item.title);
        button->setImage(item.image);
        // Reads selectionBlock at the tap, so a later replacement takes effect.
        button->onTap = [this, index] { notify(selectionBlock, index); };
        if (look == Look::Titled) {
            button->setBorder(0.4, Colors::greyAA);
            button->setImagePosition(Button::ImagePosition::Top, 8);
            if (!item.imagepress.isNull())
                button->setImage(item.imagepress, Button::Highlighted);
        }
    }
}
