/*
 * Lays out titles side by side in a strip and keeps one of them selected. A tap goes through
 * itemBntClick(), which lets resetSelectState() make the change and then tells the delegate.
 * m_selected is an index into m_buttons; it is updated first, and the buttons, the scroll offset
 * and the line are then brought in step with it.
 */
#include "ui/YCSelectItemsScrollView.h"

#include "Tools/Colors.h"
#include "platform/Environment.h"

YCSelectItemsScrollView::YCSelectItemsScrollView(const QRectF& frame, const QStringList& items, bool isScale)
    : m_fontIsScale(isScale)
{
    setFrame(frame);
    showsScrollIndicator = false;
    if (items.isEmpty())
        return;

    const QColor tint(isScale ? "#00BFFF" : "#2699FF");
    // Titles share the frame evenly, four in 400 getting 100 each, until a share falls below
    // scaled(80); then the strip becomes wider than its frame and scrolls.
    const qreal width = std::max(scaled(80), frame.width() / items.size());
    const qreal height = frame.height() - 1;
    setContentSize({width * items.size(), frame.height()});
    add(Colors::grey(0xDE))->setFrame(0, height, contentSize().width(), 1);
    m_slideBar = add(tint);
    m_slideBar->setFrame(0, height, width, 1);

    for (int index = 0; index < items.size(); ++index) {
        auto* button = add<Button>(items[index], 17, Colors::grey(135));
        button->setTitleColor(tint, Button::Highlighted);
        button->setTitleColor(tint, Button::Selected);
        button->setFrame(index * width, 0, width, height);
        button->onTap = [this, index] { itemBntClick(index); };
        m_buttons << button;
    }
    markSelected();
}

void YCSelectItemsScrollView::itemBntClick(int index)
{
    if (index == m_selected)
        return;
    resetSelectState(index);
    if (selectDelegate)
        selectDelegate->selectItemsWithIndex(index);
}

void YCSelectItemsScrollView::resetSelectState(int newIndex)
{
    // value() yields null for an index out of range, which also covers a strip without titles,
    // where m_slideBar is null.
    if (!m_buttons.value(newIndex) || newIndex == m_selected)
        return;
    const int oldIndex = std::exchange(m_selected, newIndex);
    markSelected();
    adjustScrollViewContentX(newIndex > oldIndex);
    QRectF under = m_slideBar->frame();
    under.moveLeft(m_buttons[newIndex]->frame().x());
    m_slideBar->animateFrame(under, 300ms);
}

void YCSelectItemsScrollView::markSelected()
{
    for (Button* button : m_buttons) {
        button->setSelected(button == m_buttons[m_selected]);
        if (m_fontIsScale)
            button->setFont(systemFont(button->isSelected() ? 15 : 13));
    }
}

// The strip rests at its start or one title further on, unless that would leave the selected title out of view.
void YCSelectItemsScrollView::adjustScrollViewContentX(bool movedRight)
{
    const QRectF selected = m_buttons[m_selected]->frame();
    // With titles 100 wide in a frame of 300, moving right to index 1 gives max(100, 200 - 300) =
    // 100, and to index 4 max(100, 500 - 300) = 200, which puts that title at the right edge.
    const qreal wanted = std::max(movedRight ? selected.width() : 0, selected.right() - frame().width());
    setContentOffset({std::min(wanted, offsetRange().right()), 0}, true);
}
