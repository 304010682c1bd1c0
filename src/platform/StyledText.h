#pragma once

#include <QColor>
#include <QFont>
#include <QList>
#include <QRectF>
#include <QString>

#include <functional>
#include <memory>

class QPainter;
class QTextLayout;

/// The app's typeface; the size is in pixels.
QFont systemFont(qreal size);
QFont boldFont(qreal size);

/// Plain text with ranges in a colour or font of their own. What a range leaves unset is the label's.
///
///     StyledText("投资笔数(").append(total, Colors::orange).append(")")
class StyledText {
public:
    struct Range {
        qsizetype start;
        qsizetype length;
        QColor color;
        std::optional<QFont> font;
        bool isUnderlined = false;
    };

    StyledText() = default;
    StyledText(const QString& text, const QColor& color = {}, const std::optional<QFont>& font = {});
    StyledText(const char* text);

    StyledText& append(const QString& text, const QColor& color = {}, const std::optional<QFont>& font = {});
    /// Whatever lies outside the text is ignored. A later range wins.
    StyledText& style(qsizetype start, qsizetype length, const QColor& color, const std::optional<QFont>& font = {});
    StyledText& underline();

    const QString& text() const { return m_text; }
    const QList<Range>& ranges() const { return m_ranges; }
    /// The colour of one character; invalid where it is the label's.
    QColor colorAt(qsizetype index) const;

private:
    QString m_text;
    QList<Range> m_ranges;
};

/// A text broken into lines. A line is 1.2 times as high as its font, whatever the typeface says.
class TextBlock {
public:
    struct Options {
        QFont font;
        qreal width = unlimited;
        /// 0 for any number. What does not fit ends in an ellipsis.
        int maxLines = 0;
        qreal lineSpacing = 0;
        /// Applied to every font.
        qreal scale = 1;
    };
    static constexpr qreal unlimited = 1e6;

    TextBlock(const StyledText& text, const Options& options);
    ~TextBlock();

    QSizeF size() const { return m_size; }
    int lineCount() const { return int(m_lineHeights.size()); }
    bool isTruncated() const { return m_isTruncated; }
    qreal scale() const { return m_options.scale; }
    /// Vertically centred unless the alignment says otherwise.
    void draw(QPainter& painter, const QRectF& box, Qt::Alignment alignment, const QColor& color) const;
    /// Where `draw` puts the lines, as one rectangle.
    QRectF drawnRect(const QRectF& box, Qt::Alignment alignment) const;

private:
    /// Calls `each` with the line's index and its top left corner.
    void forEachLine(const QRectF& box, Qt::Alignment alignment, const std::function<void(int, QPointF)>& each) const;

    /// Answers where the text was cut off, or -1.
    qsizetype layOut(const QString& text, const StyledText& styles);

    Options m_options;
    std::unique_ptr<QTextLayout> m_layout;
    QList<qreal> m_lineHeights;
    QSizeF m_size;
    bool m_isTruncated = false;
};

/// The size that a text needs, wrapped to the width.
QSizeF textSize(const StyledText& text, const QFont& font, qreal width = TextBlock::unlimited, qreal lineSpacing = 0);
