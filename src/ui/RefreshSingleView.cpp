/*
 * Loads the next page as soon as scrolling brings the footer into view, without waiting for the
 * finger to lift. footerPulled compares each distance with the last one and acts only on a
 * downward move. m_mayLoad allows one load, and is granted again by a change of content size or by
 * a new drag.
 */
#include "ui/RefreshSingleView.h"

RefreshSingleView::RefreshSingleView()
{
    headerView->setBackgroundColor(Qt::transparent);
    footerView->setBackgroundColor(Qt::transparent);
}

void RefreshSingleView::hiddenHeaderRefresh(bool hidesHeader, bool hidesFooter)
{
    setFooterOnly(hidesHeader);
    setHeaderOnly(hidesFooter);
}

void RefreshSingleView::didEndDragging()
{
    m_isInDrag = false;
    SwipeLoadListView::didEndDragging();
}

void RefreshSingleView::contentSizeChanged()
{
    m_mayLoad = true;
    // Measured against the new height, or the jump in distance would be read as a scroll movement.
    m_lastDistance = contentOffset().y() + frame().height() - contentSize().height();
    SwipeLoadListView::contentSizeChanged();
}

void RefreshSingleView::footerPulled(qreal distance)
{
    if (isDragging() && !std::exchange(m_isInDrag, true))
        m_mayLoad = true;
    const bool isHeadingDown = distance > std::exchange(m_lastDistance, distance);
    // The exchange comes last, so the permission is spent only when a load really starts.
    if (isHeadingDown && distance > 0 && !footerView->isHidden() && std::exchange(m_mayLoad, false))
        startLoading();
}

qreal RefreshSingleView::placeFooter()
{
    const bool shows = hasMorePages() && contentSize().height() > 0;
    footerView->setFrame(0, contentSize().height(), frame().width(), pullDistance);
    footerView->setVisible(shows);
    return shows ? pullDistance : 0;
}
