/*
 * Draws one dot per page at a fixed pitch around the centre of the view; changes to pages or
 * colours only store state and ask for a repaint.
 */
#include "platform/PageControl.h"

#include <QPainter>

namespace {

constexpr qreal pitch = 14;
constexpr qreal dotRadius = 3.25;

} // namespace

PageControl::PageControl(const QColor& dotColor, const QColor& currentColor)
    : m_dotColor(dotColor)
    , m_currentColor(currentColor)
{
    touches = Touches::None;
}

void PageControl::setNumberOfPages(int pages)
{
    m_pages = pages;
    // Clamps the current page to the new count: with page 4 current, going from 5 pages to 3
    // selects page 2.
    setCurrentPage(m_current);
    contentChanged();
}

void PageControl::setCurrentPage(int page)
{
    m_current = std::clamp(page, 0, std::max(m_pages - 1, 0));
    update();
}

void PageControl::setColors(const QColor& dotColor, const QColor& currentColor)
{
    m_dotColor = dotColor;
    m_currentColor = currentColor;
    update();
}

QSizeF PageControl::naturalSize(std::optional<qreal>) const
{
    return {m_pages * pitch, pitch};
}

void PageControl::draw(QPainter& painter)
{
    painter.setPen(Qt::NoPen);
    for (int page = 0; page < m_pages && m_pages > 1; ++page) {
        painter.setBrush(page == m_current ? m_currentColor : m_dotColor);
        // Centres the row: three pages shift by -14, 0 and 14, two by -7 and 7.
        const QPointF shift((page - (m_pages - 1) / 2.0) * pitch, 0);
        painter.drawEllipse(QRectF(rect()).center() + shift, dotRadius, dotRadius);
    }
}
