#include "ui/CycleCarouslView.h"

#include "Tools/Colors.h"

#include <QPainter>

namespace {

using Manager = CycleCarouslViewManager;

/// Large hollow dots, of which the current one is filled.
class DotPageControl : public PageControl {
public:
    explicit DotPageControl(const QColor& color)
        : PageControl(color, color)
        , m_color(color)
    {
    }

    QSizeF naturalSize(std::optional<qreal>) const override { return {(numberOfPages() - 1) * pitch + 25, 10}; }

protected:
    void draw(QPainter& painter) override
    {
        painter.setPen(QPen(m_color, 1));
        for (int page = 0; page < numberOfPages(); ++page) {
            painter.setBrush(page == currentPage() ? QBrush(m_color) : QBrush());
            painter.drawEllipse(QPointF(12.5 + page * pitch, 5), 4.5, 4.5);
        }
    }

private:
    static constexpr qreal pitch = 12;
    QColor m_color;
};

} // namespace

CycleCarouslView::CycleCarouslView()
    : mainView(add<ScrollView>())
{
    mainView->pin().fill();
    mainView->onScroll = [this] { showVisibleCells(); };
    mainView->onBeginDragging = [this] { m_timer.stop(); };
    mainView->onEndDragging = [this] { setupTimer(); };
    setupTimer();
}

int CycleCarouslView::itemCount() const
{
    const bool hasPictures = m_settings.dataItemType == Manager::ItemType::Pictures;
    return int(hasPictures ? m_settings.itemPictures.size() : m_settings.itemCarouslList.size());
}

void CycleCarouslView::reloadCarouslView(const Manager& manager)
{
    m_settings = manager;
    const Duration period = manager.isFinishAutoScroll ? 0ms : manager.autoTime > 0ms ? manager.autoTime : m_period;
    if (std::exchange(m_period, period) != period)
        setupTimer();
    layoutPageControl();
    reloadData();
}

void CycleCarouslView::reloadData()
{
    m_cells.clear();
    mainView->removeSubviews();
    layoutSubviews();
}

void CycleCarouslView::layoutSubviews()
{
    const qreal length = std::max(m_settings.itemWidth, 0.0) * totalItemCnt();
    mainView->isPagingEnabled = m_settings.itemWidth >= frame().width();
    mainView->isScrollEnabled = length > frame().width();
    mainView->setContentSize({length, 0});
    showVisibleCells();
}

void CycleCarouslView::showVisibleCells()
{
    const qreal width = frame().width();
    if (m_settings.itemWidth <= 0 || width <= 0)
        return;
    const qreal x = mainView->contentOffset().x();
    const int first = std::max(int(x / m_settings.itemWidth), 0);
    const int end = std::min(int(std::ceil((x + width) / m_settings.itemWidth)), totalItemCnt());
    for (const int index : m_cells.keys()) {
        if (index < first || index >= end)
            m_cells.take(index)->remove();
    }
    for (int index = first; index < end; ++index) {
        if (!m_cells.contains(index))
            m_cells.insert(index, makeCell(index));
    }
    if (m_pageControl)
        m_pageControl->setCurrentPage(int((x + width / 2) / width) % itemCount());
}

View* CycleCarouslView::makeCell(int index)
{
    const int item = index % itemCount();
    View* cell = delegate ? delegate->cycleCarouslViewCellForItemAtIndex(this, index) : nullptr;
    if (!cell) {
        auto* picture = new CycleCarouslCell;
        const Picture given = m_settings.itemPictures.value(item);
        if (m_settings.dataItemType == Manager::ItemType::Addresses)
            picture->setImageUrl(m_settings.itemCarouslList[item], m_settings.placeholderImage);
        else
            picture->setImage(given.isNull() ? m_settings.placeholderImage : given);
        picture->setAccessibleName(QString("第%1张图片").arg(item + 1));
        cell = picture;
    }
    mainView->addSubview(cell);
    cell->pin().left(index * m_settings.itemWidth).centerY().size(m_settings.itemWidth, m_settings.itemHeight);
    cell->onTap = [this, index] {
        if (delegate)
            delegate->cycleCarouslViewDidSelectItemAtIndex(this, index);
    };
    return cell;
}

void CycleCarouslView::layoutPageControl()
{
    if (m_pageControl)
        std::exchange(m_pageControl, nullptr)->remove();
    if (itemCount() < 2 || m_settings.dataItemType == Manager::ItemType::FromDelegate
        || m_settings.pageControlStyle == Manager::PageControlStyle::None)
        return;

    const QColor color = m_settings.dotColor.isValid() ? m_settings.dotColor : Qt::white;
    m_pageControl = m_settings.pageControlStyle == Manager::PageControlStyle::Dots
        ? add<DotPageControl>(color)
        : add<PageControl>(Colors::white(0.35f), color);
    m_pageControl->setNumberOfPages(itemCount());
    Pin pin = m_pageControl->pin().bottom(4);
    if (m_settings.pageControlAliment == Manager::Aliment::Center)
        pin.centerX();
    else if (m_settings.pageControlAliment == Manager::Aliment::Right)
        pin.right();
}

void CycleCarouslView::setupTimer()
{
    if (m_period > 0ms)
        m_timer.repeat(m_period, [this] { autoScrollCarousl(); });
    else
        m_timer.stop();
}

void CycleCarouslView::autoScrollCarousl()
{
    const qreal itemWidth = m_settings.itemWidth;
    if (totalItemCnt() == 0 || itemWidth <= 0 || !isVisible())
        return;
    const auto centered = [&](int index) {
        return std::clamp((index + 0.5) * itemWidth - frame().width() / 2, 0.0, mainView->offsetRange().right());
    };
    // Counted from the cell in the middle of the view, so that cells narrower than the view move on too.
    const qreal x = mainView->contentOffset().x();
    const int next = int((x + frame().width() / 2) / itemWidth) + 1;
    if (centered(next) > x + 0.5)
        mainView->setContentOffset({centered(next), 0}, true);
    else
        mainView->setContentOffset({centered(m_settings.infiniteLoop ? totalItemCnt() / 2 : 0), 0});
}
