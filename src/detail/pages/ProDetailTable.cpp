/*
 * Compares the offset, which turns negative as the table is pulled below its top, with the pull
 * distance on each scroll.
 */
#include "detail/pages/ProDetailTable.h"

namespace {

constexpr qreal backPullDistance = 95;

} // namespace

ProDetailTable::ProDetailTable()
{
    alwaysBounceVertical = true;
    hiddenHeaderRefresh(true, false);
}

void ProDetailTable::didScroll()
{
    RefreshSingleView::didScroll();
    if (contentOffset().y() < -backPullDistance)
        notify(BackDeatilView);
}
