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
    addTab("项目信息", productBaseView);
    addTab("安全保障", safeView);
    addTab("回款计划", repayListView);
    addTab("投资记录", investRecordView);
    onSwipe(Direction::Down, [this] { headRefresh(); });
}

void ProductDetailInfoView::addTab(const QString& title, View* page)
{
    const int tab = int(m_titles.size());
    auto* cell = add<ProductDetailBreifCell>(title);
    cell->setFrame(tab * screenWidth() / 4, 0, screenWidth() / 4, stripHeight);
    cell->setCellSelected(tab == m_selectRow);
    cell->onTap = [this, tab] { turnTo(tab); };
    m_titles << cell;
    page->pin().left(tab * screenWidth()).width(screenWidth()).fillY();
    contentScroll->setContentSize({page->frame().right(), 0});
}

void ProductDetailInfoView::turnTo(int tab)
{
    select(tab);
    contentScroll->setContentOffset({tab * screenWidth(), 0}, true);
}

void ProductDetailInfoView::select(int tab)
{
    if (tab == m_selectRow)
        return;
    m_titles[std::exchange(m_selectRow, tab)]->setCellSelected(false);
    m_titles[tab]->setCellSelected(true);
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
