/*
 * Lays out, measures and draws a text. Two caches carry the work: `m_measured` holds the size for
 * one available width, and `m_block` the layout for the current frame. Setters that affect the
 * layout drop both through `textChanged`, while colour and alignment only repaint.
 */
#include "platform/Label.h"

Label::Label(const StyledText& text, const QFont& font, const QColor& color, Qt::Alignment alignment)
    : m_text(text)
    , m_font(font)
    , m_color(color)
    , m_alignment(alignment)
{
    touches = Touches::PassThrough;
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

Label::Label(const StyledText& text, qreal fontSize, const QColor& color, Qt::Alignment alignment)
    : Label(text, systemFont(fontSize), color, alignment)
{
}

void Label::setText(const StyledText& text)
{
    m_text = text;
    textChanged();
}

void Label::setFont(const QFont& font)
{
    m_font = font;
    textChanged();
}

void Label::setTextColor(const QColor& color)
{
    m_color = color;
    update();
}

void Label::setAlignment(Qt::Alignment alignment)
{
    m_alignment = alignment;
    update();
}

void Label::setNumberOfLines(int lines)
{
    m_lines = lines;
    textChanged();
}

void Label::setLineSpacing(qreal spacing)
{
    m_lineSpacing = spacing;
    textChanged();
}

void Label::setShrinksToFit(bool shrinks)
{
    m_shrinks = shrinks;
    textChanged();
}

void Label::setPadding(qreal padding)
{
    m_padding = padding;
    textChanged();
}

void Label::textChanged()
{
    m_block.reset();
    m_measured.reset();
    contentChanged();
}

QSizeF Label::naturalSize(std::optional<qreal> width) const
{
    // A single line ignores the offered width. Otherwise width 100 with padding 8 leaves 84, and
    // never less than 1.
    const qreal room = width && m_lines != 1 ? std::max(*width - 2 * m_padding, 1.0) : TextBlock::unlimited;
    if (!m_measured || m_measured->first != room)
        m_measured = {room, TextBlock(m_text, {m_font, room, m_lines, m_lineSpacing}).size()};
    return m_measured->second + QSizeF(2 * m_padding, 0);
}

const TextBlock& Label::block() const
{
    if (m_block)
        return *m_block;
    // A box that is too low for all the lines shows the whole ones and an ellipsis.
    const qreal lineHeight = m_font.pixelSize() * 1.2 + m_lineSpacing;
    TextBlock::Options options{m_font, frame().width() - 2 * m_padding, m_lines, m_lineSpacing};
    const auto layOut = [&] {
        // An earlier round may have lowered this, and a smaller font can fit more lines.
        options.maxLines = m_lines;
        m_block = std::make_unique<TextBlock>(m_text, options);
        if (m_block->lineCount() > 1 && m_block->size().height() > frame().height() + 3) {
            // With a 20 px font, no line spacing and scale 1, a line takes 24; a frame 50 high
            // then gives 53 / 24, so 2 lines. At least one is kept.
            options.maxLines = std::max(1, int((frame().height() + 3 + m_lineSpacing) / (lineHeight * options.scale)));
            m_block = std::make_unique<TextBlock>(m_text, options);
        }
    };
    // Each round lays the whole text out again at a smaller scale, until nothing is truncated or
    // the limit is reached.
    for (layOut(); m_shrinks && m_block->isTruncated() && options.scale > 0.5; layOut())
        options.scale -= 0.05;
    return *m_block;
}

QRectF Label::textRect() const
{
    return block().drawnRect(QRectF(rect()).adjusted(m_padding, 0, -m_padding, 0), m_alignment);
}

bool Label::isCut() const
{
    if (text().trimmed().isEmpty())
        return false;
    if (isTruncated() && !m_elides)
        return true;
    // A line is higher than its characters; only their own height must fit.
    const qreal margin = m_font.pixelSize() * 0.1;
    // For a 20 px font this takes 2 px off both ends, so with the tolerance below the line may
    // stick out by 2.5 px.
    const QRectF characters = textRect().adjusted(0, margin, 0, -margin);
    return characters.top() < -0.5 || characters.bottom() > rect().height() + 0.5;
}

void Label::draw(QPainter& painter)
{
    block().draw(painter, QRectF(rect()).adjusted(m_padding, 0, -m_padding, 0), m_alignment, m_color);
}
