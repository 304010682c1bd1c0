#pragma once

#include "platform/Button.h"

class SelectItemView;

class SelectItemViewDelegate : public Listener {
public:
    virtual void selectItemView(SelectItemView* view, int didClickedIndex) = 0;
};

/// A row of equally wide titles; the selected one is underlined. Its owner gives it a size.
class SelectItemView : public View {
public:
    explicit SelectItemView(const QStringList& titles);

    int selectedIndex() const { return m_selected; }
    /// As a tap: the listener hears of a change.
    void selectIndex(int index);
    /// Moves the selection without telling the listener.
    void reloadItemIndex(int index);
    /// An invalid colour leaves that one as it is.
    void reloadItemTilteColor(const QColor& titleColor, const QColor& titleSelectColor, const QColor& bottomColor = {});
    /// The red dot beside a title, hidden at first; null for an index that names none.
    View* redDot(int index) const { return m_items.value(index).dot; }

    QAccessible::Role role() const override { return QAccessible::PageTabList; }

    Guarded<SelectItemViewDelegate> delegate;

private:
    struct Item {
        Button* button = nullptr;
        View* line = nullptr;
        View* dot = nullptr;
    };

    QList<Item> m_items;
    int m_selected = 0;
};
