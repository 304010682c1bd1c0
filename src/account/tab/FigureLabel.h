#pragma once

#include "ui/XAnimationNumberLabel.h"

/// An amount of the account summary, in one colour or in a gradient.
class FigureLabel : public XAnimationNumberLabel {
public:
    static constexpr auto noData = "暂无数据";

    FigureLabel(qreal fontSize, const QColor& color, Qt::Alignment alignment = Qt::AlignHCenter);

    /// An empty amount reads "暂无数据".
    void setAmount(const QString& amount) { setText(amount.isEmpty() ? noData : amount); }
    /// Shades the text from its own colour at the bottom to this one.
    void shadeUpTo(const QColor& top) { m_topColor = top; }

protected:
    void draw(QPainter& painter) override;

private:
    QColor m_topColor;
};
