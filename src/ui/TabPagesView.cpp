/*
 * Keeps a strip of titles and a paging scroll view on the same tab. A tap reaches
 * selectItemsWithIndex, which slides the pages; a finished swipe reaches
 * scrollViewDidEndDecelerating, which moves the strip's mark. Both end in onSelect.
 */
#include "ui/TabPagesView.h"

#include "platform/Environment.h"

TabPagesView::TabPagesView(const QStringList& titles, qreal stripHeight, bool isScale)
    : m_strip(add<YCSelectItemsScrollView>(QRectF(0, 0, screenWidth(), stripHeight), titles, isScale))
    , m_contentScroll(add<ScrollView>())
{
    m_strip->setBackgroundColor(Qt::white);
    m_strip->selectDelegate = static_cast<YCSelectItemsScrollViewDelegate*>(this);

    m_contentScroll->pin().fillX().below(m_strip).bottom();
    m_contentScroll->isPagingEnabled = true;
    m_contentScroll->showsScrollIndicator = false;
    m_contentScroll->setContentSize({titles.size() * screenWidth(), 0});
    m_contentScroll->onEndScrolling = [this] { scrollViewDidEndDecelerating(); };
    for (int index = 0; index < titles.size(); ++index) {
        m_pages << m_contentScroll->add();
        m_pages.last()->pin().left(index * screenWidth()).width(screenWidth()).fillY();
    }
}

void TabPagesView::selectItemsWithIndex(int index)
{
    m_contentScroll->setContentOffset({index * screenWidth(), 0}, true);
    notify(onSelect, index);
}

void TabPagesView::scrollViewDidEndDecelerating()
{
    const int index = m_contentScroll->currentPage();
    // Stops when the strip already marks this page, so a swipe that falls back to its old page
    // reports nothing. value() gives null for an index past either end.
    if (index == m_strip->selectedIndex() || !m_pages.value(index))
        return;
    m_strip->resetSelectState(index);
    notify(onSelect, index);
}
