/*
 * Draws an amount in its plain text colour until shadeUpTo gives a valid top colour, and from then
 * on through an off-screen layer.
 */
#include "account/tab/FigureLabel.h"

#include <QPainter>

FigureLabel::FigureLabel(qreal fontSize, const QColor& color, Qt::Alignment alignment)
    : XAnimationNumberLabel(noData, fontSize, color, alignment)
{
    setShrinksToFit(true);
}

void FigureLabel::draw(QPainter& painter)
{
    if (!m_topColor.isValid())
        return Label::draw(painter);

    const qreal ratio = painter.device()->devicePixelRatioF();
    // SourceIn keeps the gradient only where the layer already has glyphs. Used straight on the
    // painter, it would also recolour the background. The layer has device pixels, so text stays
    // sharp.
    QImage layer(size() * ratio, QImage::Format_ARGB32_Premultiplied);
    if (layer.isNull())
        return;
    layer.setDevicePixelRatio(ratio);
    layer.fill(Qt::transparent);

    QLinearGradient shade(0, height(), 0, 0);
    // Position 0 is the bottom: the lowest 15% is pure text colour, everything above 70% pure top
    // colour.
    shade.setStops({{0.15, textColor()}, {0.7, m_topColor}});
    QPainter onLayer(&layer);
    Label::draw(onLayer);
    onLayer.setCompositionMode(QPainter::CompositionMode_SourceIn);
    onLayer.fillRect(rect(), shade);
    onLayer.end();
    painter.drawImage(0, 0, layer);
}
