#pragma once

#include "platform/Button.h"
#include "platform/ScrollView.h"

class YCSelectItemsScrollViewDelegate : public Listener {
public:
    /// The user has tapped a title that was not selected.
    virtual void selectItemsWithIndex(int index) = 0;
};

/// A strip of titles that scrolls sideways, with a line that slides under the selected one.
class YCSelectItemsScrollView : public ScrollView {
public:
    /// With `isScale` the titles are small and the selected one grows.
    YCSelectItemsScrollView(const QRectF& frame, const QStringList& items, bool isScale);

    int selectedIndex() const { return m_selected; }
    /// Moves the selection without telling the listener.
    void resetSelectState(int newIndex);

    QAccessible::Role role() const override { return QAccessible::PageTabList; }

    Guarded<YCSelectItemsScrollViewDelegate> selectDelegate;

private:
    void itemBntClick(int index);
    void markSelected();
    void adjustScrollViewContentX(bool movedRight);

    bool m_fontIsScale;
    int m_selected = 0;
    QList<Button*> m_buttons;
    View* m_slideBar = nullptr;
};
