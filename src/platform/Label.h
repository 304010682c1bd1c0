#pragma once

#include "platform/StyledText.h"
#include "platform/View.h"

/// Plain text, never markup. It is one line, vertically centred, and lets touches through unless it has an `onTap`.
class Label : public View {
public:
    explicit Label(const StyledText& text = {}, const QFont& font = systemFont(17), const QColor& color = Qt::black,
                   Qt::Alignment alignment = Qt::AlignLeft);
    Label(const StyledText& text, qreal fontSize, const QColor& color = Qt::black,
          Qt::Alignment alignment = Qt::AlignLeft);

    QString text() const { return m_text.text(); }
    const StyledText& styledText() const { return m_text; }
    virtual void setText(const StyledText& text);
    QFont font() const { return m_font; }
    void setFont(const QFont& font);
    QColor textColor() const { return m_color; }
    void setTextColor(const QColor& color);
    void setAlignment(Qt::Alignment alignment);
    /// 0 for as many as it needs.
    void setNumberOfLines(int lines);
    void setLineSpacing(qreal spacing);
    /// Makes the font smaller, down to half, before the text is cut.
    void setShrinksToFit(bool shrinks);
    /// Room left and right of the text, for a label with a background.
    void setPadding(qreal padding);

    /// Says that a text too long for the label is meant to end in an ellipsis: a name in a list row, say.
    void setElides(bool elides) { m_elides = elides; }
    bool elides() const { return m_elides; }

    bool isTruncated() const { return block().isTruncated(); }
    /// Where the text is drawn, in the label's coordinates; it may reach beyond the label, which cuts it.
    QRectF textRect() const;
    /// The size of the label's own font as drawn, after any shrinking to fit.
    qreal drawnFontSize() const { return m_font.pixelSize() * block().scale(); }
    /// Whether some of the text is out of sight: truncated when the label doesn't elide, or cut by its own edges.
    bool isCut() const;

    QSizeF naturalSize(std::optional<qreal> width = {}) const override;
    QString shownText() const override { return text(); }
    QAccessible::Role role() const override { return onTap ? QAccessible::Link : QAccessible::StaticText; }

protected:
    void draw(QPainter& painter) override;
    void layoutSubviews() override { m_block.reset(); }

private:
    const TextBlock& block() const;
    void textChanged();

    StyledText m_text;
    QFont m_font;
    QColor m_color;
    Qt::Alignment m_alignment;
    int m_lines = 1;
    qreal m_lineSpacing = 0;
    qreal m_padding = 0;
    bool m_shrinks = false;
    bool m_elides = false;
    mutable std::unique_ptr<TextBlock> m_block;
    mutable std::optional<std::pair<qreal, QSizeF>> m_measured; // for one width
};
