#pragma once

#include "platform/Pictures.h"
#include "platform/StyledText.h"
#include "platform/View.h"

/// A button with a title, an image and a background for each state; set `onTap`. One that has no title needs
/// `setAccessibleName`. A state without a look of its own takes the normal one, dimmed while pressed or disabled.
class Button : public View {
public:
    enum State { Normal, Highlighted, Selected, Disabled };
    enum class ImagePosition { Left, Right, Top };

    Button() = default;
    explicit Button(const StyledText& title, const QFont& font = systemFont(18), const QColor& color = Qt::white);
    Button(const StyledText& title, qreal fontSize, const QColor& color = Qt::white);
    /// A button that is only a picture; `name` is what a screen reader says.
    static Button* withImage(const Picture& image, const QString& name);

    QString title() const { return current(m_titles).text(); }
    void setTitle(const StyledText& title, State state = Normal);
    QColor titleColor() const { return current(m_colors); }
    void setTitleColor(const QColor& color, State state = Normal);
    Picture image() const { return current(m_images); }
    void setImage(const Picture& image, State state = Normal);
    Picture backgroundImage() const { return current(m_backgrounds); }
    /// Stretched over the button. `Picture::filled(color)` gives a state a colour.
    void setBackgroundImage(const Picture& image, State state = Normal);
    QFont font() const { return m_font; }
    void setFont(const QFont& font);

    /// The image's size in place of its natural one.
    void setImageSize(QSizeF size);
    void setImagePosition(ImagePosition position, qreal spacing = 0);
    /// Where the image and title stand, together; centred by default.
    void setContentAlignment(Qt::Alignment alignment);
    void setContentInsets(const QMarginsF& insets);

    bool isSelected() const { return m_isSelected; }
    void setSelected(bool selected);
    bool isHighlighted() const { return m_isPressed; }

    /// Where the title is drawn, in the button's coordinates.
    QRectF titleRect() const;
    /// Whether the title is cut even at the smallest size that it may take.
    bool isTitleTruncated() const;

    QSizeF naturalSize(std::optional<qreal> width = {}) const override;
    QString shownText() const override { return title(); }
    QAccessible::Role role() const override { return QAccessible::Button; }
    bool wantsTap() const override { return true; }
    void setPressed(bool pressed) override;

protected:
    void draw(QPainter& painter) override;

private:
    template <class T>
    using ByState = std::array<std::optional<T>, 4>;

    template <class T>
    T current(const ByState<T>& values) const
    {
        if (!isEnabled() && values[Disabled])
            return *values[Disabled];
        if (m_isPressed && values[Highlighted])
            return *values[Highlighted];
        return (m_isSelected && values[Selected] ? values[Selected] : values[Normal]).value_or(T());
    }
    struct Layout {
        QRectF picture;
        QRectF title;
        std::unique_ptr<TextBlock> text;
    };
    Layout layOut() const;
    bool hasOwnLook(State state) const { return m_colors[state] || m_images[state] || m_backgrounds[state]; }
    QSizeF imageSize() const;
    QSizeF contentSize(QSizeF image, QSizeF title) const;

    ByState<StyledText> m_titles;
    ByState<QColor> m_colors{QColor(Qt::white)};
    ByState<Picture> m_images;
    ByState<Picture> m_backgrounds;
    QFont m_font = systemFont(18);
    QSizeF m_imageSize;
    ImagePosition m_imagePosition = ImagePosition::Left;
    qreal m_spacing = 0;
    Qt::Alignment m_alignment = Qt::AlignCenter;
    QMarginsF m_insets;
    bool m_isSelected = false;
    bool m_isPressed = false;
};
