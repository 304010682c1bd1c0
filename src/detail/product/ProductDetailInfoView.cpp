/*
 * Ties a strip of four titles to a paged scroll view. A tap on a title goes through turnTo, which
 * selects the tab and then scrolls; a drag ends in onEndScrolling, which selects the page that
 * came to rest. Both meet in select, which redraws the titles and starts the pages that load on
 * demand. What the pages report is handed on to the delegate, if there is one.
 */
#include "detail/product/ProductDetailInfoView.h"

#include "Tools/Colors.h"

namespace {

constexpr qreal stripHeight = 50;

} // namespace

ProductDetailBreifCell::ProductDetailBreifCell(const QString& title)
    : Label(title, 14, Qt::black, Qt::AlignHCenter)
{
    setBackgroundColor(Qt::white);
    addLine(Colors::line)->pin().bottom();
    m_selectionBar = add(Colors::orange);
    m_selectionBar->pin().fillX(6).bottom().height(2);
}

void ProductDetailBreifCell::setCellSelected(bool selected)
{
    setTextColor(selected ? Colors::orange : Qt::black);
    m_selectionBar->setVisible(selected);
}

ProductDetailInfoView::ProductDetailInfoView()
    : contentScroll(add<ScrollView>())
    , productBaseView(contentScroll->add<PrjBaseInfoView>())
    , safeView(contentScroll->add<SafeGuaranteeView>())
    , repayListView(contentScroll->add<RepaylistView>())
    , investRecordView(contentScroll->add<InestRecordView>())
{
    contentScroll->isPagingEnabled = true;
    contentScroll->bounces = false;
    contentScroll->pin().fillX().top(stripHeight).bottom();
    contentScroll->onEndScrolling = [this] { select(contentScroll->currentPage()); };

    productBaseView->delegate = this;
    safeView->delegate = this;
    repayListView->delegat = this;
    investRecordView->delegat = this;
    // The order must match Tab and m_headerTitleList, since the index alone links a page to its
    // title. On a screen 375 wide, page 2 starts at 750.
    View* const pages[] = {productBaseView, safeView, repayListView, investRecordView};
    for (int tab = 0; tab < int(std::size(pages)); ++tab)
        pages[tab]->pin().left(tab * screenWidth()).width(screenWidth()).fillY();
    contentScroll->setContentSize({std::size(pages) * screenWidth(), 0});

    // Four titles side by side that never move by themselves.
    m_headerItemView = add<CycleCarouslView>();
    m_headerItemView->setBackgroundColor(Qt::white);
    m_headerItemView->pin().fillX().top().height(stripHeight);
    m_headerItemView->delegate = static_cast<CycleCarouslViewDelegate*>(this);
    m_headerItemView->reloadCarouslView({.itemWidth = screenWidth() / 4,
                                         .itemHeight = stripHeight,
                                         .itemCarouslList = m_headerTitleList,
                                         .dataItemType = CycleCarouslViewManager::ItemType::FromDelegate,
                                         .isFinishAutoScroll = true,
                                         .pageControlStyle = CycleCarouslViewManager::PageControlStyle::None});
    onSwipe(Direction::Down, [this] { headRefresh(); });
}

View* ProductDetailInfoView::cycleCarouslViewCellForItemAtIndex(CycleCarouslView*, int index)
{
    // The selection is written into the cell as it is made, so the strip has to be reloaded to
    // show a change. An index outside the list gives an empty title.
    auto* cell = new ProductDetailBreifCell(m_headerTitleList.value(index));
    cell->setCellSelected(index == m_selectRow);
    return cell;
}

// Selecting first changes the title at the tap. If the end of the scrolling then selects the same
// tab, select returns early and nothing is loaded twice.
void ProductDetailInfoView::turnTo(int tab)
{
    select(tab);
    contentScroll->setContentOffset({tab * screenWidth(), 0}, true);
}

void ProductDetailInfoView::select(int tab)
{
    if (tab == m_selectRow)
        return;
    // This has to be set before reloadData, because new cells compare their index with it.
    m_selectRow = tab;
    m_headerItemView->reloadData();
    if (tab == Insurance)
        safeView->loadWeb();
    else if (tab == Bids)
        investRecordView->loadFirstPage();
}

void ProductDetailInfoView::headRefresh()
{
    if (delegate)
        delegate->headTableRefReshBlock();
}

void ProductDetailInfoView::imagbtnselect(int index, const QList<CaiLiaoModel>& documents)
{
    if (delegate)
        delegate->imagbtnselect(index, documents);
}

void ProductDetailInfoView::NowpagereloadData(const Params& page)
{
    if (delegate)
        delegate->NowpagereloadData(page);
}
