/*
 * Lays three pages side by side and returns to the middle one at each layout, because the offset
 * depends on the width.
 */
#include "ui/BrennBannerScrollView.h"

BrennBannerScrollView::BrennBannerScrollView()
    : prefixImageView(addPage(0))
    , middleImageView(addPage(1))
    , subfixImageView(addPage(2))
{
    isPagingEnabled = true;
    bounces = false;
}

ImageView* BrennBannerScrollView::addPage(int page)
{
    auto* view = add<ImageView>(Picture(), ContentMode::AspectFill);
    view->pin().fillY().width(widthAnchor()).left(widthAnchor() * page);
    return view;
}

void BrennBannerScrollView::layoutSubviews()
{
    // At a width of 320 this is offset 320.
    setShift(0);
    setContentSize({3 * frame().width(), 0});
}
