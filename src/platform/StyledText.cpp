/*
 * Holds text with colour, font and underline ranges, and lays it out in lines for measuring and
 * drawing. StyledText only collects the ranges, by character index; where they overlap, the later
 * one wins. TextBlock does the layout once, in its constructor, shortening the text until it fits,
 * and draw() and drawnRect() then share forEachLine() to agree on where each line goes.
 */
#include "platform/StyledText.h"

#include <QPainter>
#include <QTextLayout>

namespace {

// A line's height by its largest font size, in place of the font's own metrics.
constexpr qreal lineHeightFactor = 1.2;
/// Where the baseline lies in a line, so that Chinese characters sit in its middle.
constexpr qreal baselineShare = 0.81;

QFont scaledFont(QFont font, qreal scale)
{
    if (scale != 1)
        font.setPixelSize(std::max(1, int(font.pixelSize() * scale)));
    return font;
}

} // namespace

QFont systemFont(qreal size)
{
    QFont font("Noto Sans CJK SC");
    // Rounds up only from about .65: 13.6 gives 13 and 13.7 gives 14. A pixel size must be above
    // zero.
    font.setPixelSize(std::max(1, int(size + 0.35)));
    font.setHintingPreference(QFont::PreferVerticalHinting);
    font.setStyleStrategy(QFont::NoSubpixelAntialias);
    return font;
}

QFont boldFont(qreal size)
{
    QFont font = systemFont(size);
    font.setBold(true);
    return font;
}

StyledText::StyledText(const QString& text, const QColor& color, const std::optional<QFont>& font)
{
    append(text, color, font);
}

StyledText::StyledText(const char* text)
    : m_text(QString::fromUtf8(text))
{
}

StyledText& StyledText::append(const QString& text, const QColor& color, const std::optional<QFont>& font)
{
    m_text += text;
    return style(m_text.size() - text.size(), text.size(), color, font);
}

StyledText& StyledText::style(qsizetype start, qsizetype length, const QColor& color, const std::optional<QFont>& font)
{
    // Worked out before `start` is raised to 0, so that a start of -2 with a length of 5 covers
    // the first three characters, not five.
    const qsizetype end = std::min(start + length, m_text.size());
    start = std::max<qsizetype>(start, 0);
    if (start < end && (color.isValid() || font))
        m_ranges << Range{start, end - start, color, font};
    return *this;
}

StyledText& StyledText::underline()
{
    // Covers the text so far; what is appended later isn't underlined.
    m_ranges << Range{0, m_text.size(), {}, {}, true};
    return *this;
}

QColor StyledText::colorAt(qsizetype index) const
{
    // Stays invalid if no range colours this character.
    QColor color;
    for (const Range& range : m_ranges) {
        if (range.color.isValid() && index >= range.start && index < range.start + range.length)
            color = range.color;
    }
    return color;
}

TextBlock::TextBlock(const StyledText& styled, const Options& options)
    : m_options(options)
{
    QString text = styled.text();
    // Each replacement is one character for one, so the ranges still fit. A single line shows its
    // breaks as spaces.
    text.replace('\r', QChar(0x200B)).replace('\n', options.maxLines == 1 ? QChar(' ') : QChar(QChar::LineSeparator));
    qsizetype end = layOut(text, styled);
    m_isTruncated = end >= 0;
    while (end > 0) {
        // Cutting after the first half of a surrogate pair would leave a broken character, so that
        // place is skipped.
        const bool splitsPair = text[end - 1].isHighSurrogate();
        // Each try lays out the shortened text anew, and the one that fits stays in m_layout for
        // drawing.
        if (!splitsPair && layOut(text.left(end) + u'…', styled) < 0)
            break;
        --end;
    }
}

// Defined here because deleting the layout needs the complete QTextLayout.
TextBlock::~TextBlock() = default;

qsizetype TextBlock::layOut(const QString& text, const StyledText& styles)
{
    const QFont font = scaledFont(m_options.font, m_options.scale);
    m_layout = std::make_unique<QTextLayout>(text, font);
    // The pixel size of each character, from which each line below takes its largest.
    QList<int> sizes(text.size(), font.pixelSize());
    QList<QTextLayout::FormatRange> formats;
    for (const StyledText::Range& range : styles.ranges()) {
        QTextCharFormat format;
        if (range.color.isValid())
            format.setForeground(range.color);
        if (range.font) {
            format.setFont(scaledFont(*range.font, m_options.scale));
            // Ranges were made for the full text and may reach beyond a shortened one.
            for (qsizetype at = range.start; at < std::min(range.start + range.length, text.size()); ++at)
                sizes[at] = format.font().pixelSize();
        }
        if (range.isUnderlined)
            format.setFontUnderline(true);
        formats << QTextLayout::FormatRange{int(range.start), int(range.length), format};
    }
    m_layout->setFormats(formats);
    QTextOption option;
    // A single line is filled up to the last character that fits, rather than ending at a word.
    option.setWrapMode(m_options.maxLines == 1 ? QTextOption::WrapAnywhere : QTextOption::WrapAtWordBoundaryOrAnywhere);
    option.setUseDesignMetrics(true);
    m_layout->setTextOption(option);
    m_layout->setCacheEnabled(true);

    m_lineHeights.clear();
    m_size = {0, 0};
    qsizetype end = 0;
    m_layout->beginLayout();
    while (end < text.size() && (m_options.maxLines <= 0 || lineCount() < m_options.maxLines)) {
        QTextLine line = m_layout->createLine();
        line.setLineWidth(m_options.width + 0.5);
        end = line.textStart() + line.textLength();
        const qreal height =
            *std::max_element(sizes.begin() + line.textStart(), sizes.begin() + end) * lineHeightFactor;
        // Spacing goes between lines, not before the first. Two lines of 14 pixels with a spacing
        // of 3 take 16.8 + 3 + 16.8, which is rounded up to 37.
        m_size.rheight() += height + (m_lineHeights.isEmpty() ? 0 : m_options.lineSpacing);
        m_size.setWidth(std::max(m_size.width(), line.naturalTextWidth()));
        m_lineHeights << height;
    }
    m_layout->endLayout();
    m_size = {std::ceil(m_size.width()), std::ceil(m_size.height())};
    // White space that is left over doesn't count as cut off. Otherwise the result is the index of
    // the first character without a place.
    return QStringView(text).mid(end).trimmed().isEmpty() ? -1 : end;
}

void TextBlock::forEachLine(const QRectF& box, Qt::Alignment alignment,
                            const std::function<void(int, QPointF)>& each) const
{
    // Without a flag for it, text is centred vertically but starts at the left. Centred text
    // higher than its box sticks out equally above and below.
    const qreal down = alignment & Qt::AlignTop ? 0 : alignment & Qt::AlignBottom ? 1 : 0.5;
    const qreal across = alignment & Qt::AlignRight ? 1 : alignment & Qt::AlignHCenter ? 0.5 : 0;
    qreal y = box.top() + (box.height() - m_size.height()) * down;
    for (int index = 0; index < lineCount(); ++index) {
        each(index, {box.left() + (box.width() - m_layout->lineAt(index).naturalTextWidth()) * across, y});
        y += m_lineHeights[index] + m_options.lineSpacing;
    }
}

void TextBlock::draw(QPainter& painter, const QRectF& box, Qt::Alignment alignment, const QColor& color) const
{
    painter.setPen(color);
    forEachLine(box, alignment, [&](int index, QPointF topLeft) {
        const QTextLine line = m_layout->lineAt(index);
        // Qt draws a line from its top, so the ascent is taken off to put the baseline at 0.81 of
        // the height: 13.6 down in a line of 16.8.
        line.draw(&painter, topLeft + QPointF(0, m_lineHeights[index] * baselineShare - line.ascent()));
    });
}

QRectF TextBlock::drawnRect(const QRectF& box, Qt::Alignment alignment) const
{
    QRectF drawn;
    forEachLine(box, alignment, [&](int index, QPointF topLeft) {
        // Takes the full line height, not the ink of the letters. Without lines the result is an
        // empty rectangle.
        drawn |= QRectF(topLeft, QSizeF(m_layout->lineAt(index).naturalTextWidth(), m_lineHeights[index]));
    });
    return drawn;
}

QSizeF textSize(const StyledText& text, const QFont& font, qreal width, qreal lineSpacing)
{
    // Measured by a temporary block, so the size follows the same line heights and rounding as
    // drawn text.
    return TextBlock(text, {.font = font, .width = width, .lineSpacing = lineSpacing}).size();
}
