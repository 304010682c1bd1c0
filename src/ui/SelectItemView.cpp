/*
 * Lays out a button for each title, with an underline and a dot inside it, and tracks which one is
 * selected. Taps arrive at selectIndex, which leaves the change to reloadItemIndex and then
 * decides whether the delegate hears of it. Buttons, lines and dots are kept together in m_items,
 * in the order of the titles.
 */
#include "ui/SelectItemView.h"

#include "Tools/Colors.h"
#include "platform/ImageView.h"

SelectItemView::SelectItemView(const QStringList& titles)
{
    addLine(Colors::line)->pin().resetY().height(0.5).bottom();
    for (int index = 0; index < titles.size(); ++index) {
        auto* button = add<Button>(titles[index], 15, Qt::black);
        button->setTitleColor(Colors::orange, Button::Selected);
        button->pin().fillY().width(widthAnchor() / titles.size());
        if (index > 0)
            button->pin().after(m_items.last().button);
        button->onTap = [this, index] { selectIndex(index); };

        View* line = button->add(Colors::orange);
        line->pin().fillX().bottom().height(2);
        View* dot = button->add<ImageView>("new_point@3x");
        const qreal titleWidth = textSize(titles[index], button->font()).width();
        // Half the title's width plus 4 from the centre puts the dot just after the text: 34 for a
        // title 60 wide.
        dot->pin().size(7, 7).centerY().left(button->centerXAnchor() + (titleWidth / 2 + 4));
        dot->hide();
        m_items << Item{button, line, dot};
    }
    // Shows the first title as selected; without titles the range check turns this into nothing.
    reloadItemIndex(0);
}

void SelectItemView::selectIndex(int index)
{
    // reloadItemIndex ignores an index out of range, so comparing before and after filters out
    // both that and a tap on the current title.
    const int before = m_selected;
    reloadItemIndex(index);
    if (m_selected != before && delegate)
        delegate->selectItemView(this, index);
}

void SelectItemView::reloadItemIndex(int index)
{
    if (index < 0 || index >= m_items.size())
        return;
    m_selected = index;
    for (const Item& item : std::as_const(m_items)) {
        item.button->setSelected(item.button == m_items.at(index).button);
        item.line->setVisible(item.button->isSelected());
    }
}

void SelectItemView::reloadItemTilteColor(const QColor& titleColor, const QColor& titleSelectColor,
                                          const QColor& bottomColor)
{
    for (const Item& item : m_items) {
        if (titleColor.isValid())
            item.button->setTitleColor(titleColor);
        if (titleSelectColor.isValid())
            item.button->setTitleColor(titleSelectColor, Button::Selected);
        if (bottomColor.isValid())
            item.line->setBackgroundColor(bottomColor);
    }
}
