#pragma once

#include "platform/View.h"

/// A row of dots, centred in its frame, one of which marks the current page. It shows nothing for a single page.
class PageControl : public View {
public:
    PageControl(const QColor& dotColor, const QColor& currentColor);

    int numberOfPages() const { return m_pages; }
    void setNumberOfPages(int pages);
    int currentPage() const { return m_current; }
    void setCurrentPage(int page);
    void setColors(const QColor& dotColor, const QColor& currentColor);

    QSizeF naturalSize(std::optional<qreal> = {}) const override;
    QAccessible::Role role() const override { return QAccessible::Indicator; }

protected:
    void draw(QPainter& painter) override;

private:
    QColor m_dotColor;
    QColor m_currentColor;
    int m_pages = 0;
    int m_current = 0;
};
