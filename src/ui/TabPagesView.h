#pragma once

#include "ui/YCSelectItemsScrollView.h"

/// A strip of titles over one screen-wide page for each. A tap on the strip and a swipe of the pages move both.
class TabPagesView : public View, private YCSelectItemsScrollViewDelegate {
public:
    /// `isScale` is the strip's look.
    TabPagesView(const QStringList& titles, qreal stripHeight, bool isScale);

    /// Empty, for the owner to fill.
    View* page(int index) const { return m_pages[index]; }

    /// The user has gone to another tab.
    std::function<void(int index)> onSelect;

private:
    void selectItemsWithIndex(int index) override;
    void scrollViewDidEndDecelerating();

    YCSelectItemsScrollView* m_strip;
    ScrollView* m_contentScroll;
    QList<View*> m_pages;
};
