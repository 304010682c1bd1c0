/*
 * Draws a button from a title, an image and a background that can differ by state. Setters that
 * may alter the button's size report changed content, while the others only ask for a repaint.
 * Measuring and drawing share contentSize(), and layOut() works out the boxes afresh for each
 * drawing or query, so nothing about the layout has to be kept up to date.
 */
#include "platform/Button.h"

#include <QPainter>

Button::Button(const StyledText& title, const QFont& font, const QColor& color)
    : m_titles{title}
    , m_colors{color}
    , m_font(font)
{
}

Button::Button(const StyledText& title, qreal fontSize, const QColor& color)
    : Button(title, systemFont(fontSize), color)
{
}

// The image has no text to be read out, so a name is required. The new button has no parent yet;
// the caller has to add it to a view.
Button* Button::withImage(const Picture& image, const QString& name)
{
    auto* button = new Button;
    button->setImage(image);
    button->setAccessibleName(name);
    return button;
}

void Button::setTitle(const StyledText& title, State state)
{
    m_titles[state] = title;
    contentChanged();
}

void Button::setTitleColor(const QColor& color, State state)
{
    m_colors[state] = color;
    update();
}

void Button::setImage(const Picture& image, State state)
{
    m_images[state] = image;
    contentChanged();
}

void Button::setBackgroundImage(const Picture& image, State state)
{
    m_backgrounds[state] = image;
    contentChanged();
}

void Button::setFont(const QFont& font)
{
    m_font = font;
    contentChanged();
}

void Button::setImageSize(QSizeF size)
{
    m_imageSize = size;
    contentChanged();
}

void Button::setImagePosition(ImagePosition position, qreal spacing)
{
    m_imagePosition = position;
    m_spacing = spacing;
    contentChanged();
}

void Button::setContentAlignment(Qt::Alignment alignment)
{
    m_alignment = alignment;
    update();
}

void Button::setContentInsets(const QMarginsF& insets)
{
    m_insets = insets;
    contentChanged();
}

void Button::setSelected(bool selected)
{
    // A selected button may show another title or image, so its size may change too.
    m_isSelected = selected;
    contentChanged();
}

void Button::setPressed(bool pressed)
{
    m_isPressed = pressed;
    update();
}

QSizeF Button::imageSize() const
{
    // A size set by hand wins over the picture's own, but a missing image takes no room whatever
    // size was set.
    return image().isNull() ? QSizeF(0, 0) : m_imageSize.isValid() ? m_imageSize : image().size();
}

QSizeF Button::contentSize(QSizeF image, QSizeF title) const
{
    // Spacing counts only between two things that are there. An image of 20 by 20, a title of 60
    // by 18 and a spacing of 5 need 85 by 20 side by side, or 60 by 43 with the image on top.
    const qreal gap = image.isEmpty() || title.isEmpty() ? 0 : m_spacing;
    if (m_imagePosition == ImagePosition::Top)
        return {std::max(image.width(), title.width()), image.height() + gap + title.height()};
    return {image.width() + gap + title.width(), std::max(image.height(), title.height())};
}

QSizeF Button::naturalSize(std::optional<qreal>) const
{
    const QSizeF content = contentSize(imageSize(), textSize(current(m_titles), m_font));
    // With neither title nor image the button is as large as its background image, and the insets
    // are not added.
    return content.isEmpty() ? backgroundImage().size() : content.grownBy(m_insets);
}

Button::Layout Button::layOut() const
{
    const QRectF room = QRectF(rect()).marginsRemoved(m_insets);
    QSizeF picture = imageSize();
    // The picture is only ever made smaller here, in proportion: 40 by 20 in a room of 30 by 30
    // becomes 30 by 15.
    if (picture.width() > room.width() || picture.height() > room.height())
        picture.scale(room.size(), Qt::KeepAspectRatio);
    const bool isStacked = m_imagePosition == ImagePosition::Top;
    // Under an image the title has the full width; beside one it has what the picture and the
    // spacing leave.
    const qreal textRoom = room.width() - (isStacked || picture.isEmpty() ? 0 : picture.width() + m_spacing);

    // A title that is a little too long gets smaller before it is cut.
    TextBlock::Options options{m_font, textRoom, int(title().count('\n')) + 1};
    auto text = std::make_unique<TextBlock>(current(m_titles), options);
    // The scale falls by 0.05 a turn until the title fits or the next scale would not be above
    // 0.65. In the latter case the last block is kept and the title stays cut.
    while (text->isTruncated() && (options.scale -= 0.05) > 0.65)
        text = std::make_unique<TextBlock>(current(m_titles), options);

    const QSizeF size = contentSize(picture, text->size());
    // Shares of the spare room that go before the content: with 40 to spare in width, left
    // alignment puts 0 in front, right 40, and anything else 20.
    const qreal across = m_alignment & Qt::AlignLeft ? 0 : m_alignment & Qt::AlignRight ? 1 : 0.5;
    const qreal down = m_alignment & Qt::AlignTop ? 0 : m_alignment & Qt::AlignBottom ? 1 : 0.5;
    const QSizeF spare = room.size() - size;
    const QRectF content(room.topLeft() + QPointF(spare.width() * across, spare.height() * down), size);

    QRectF pictureBox({}, picture);
    QRectF textBox({}, text->size());
    // Both boxes are centred first and then moved to opposite ends along one axis only, so across
    // that axis the smaller one stays centred on the larger.
    pictureBox.moveCenter(content.center());
    textBox.moveCenter(content.center());
    if (isStacked) {
        pictureBox.moveTop(content.top());
        textBox.moveBottom(content.bottom());
    } else {
        const bool imageLeads = m_imagePosition == ImagePosition::Left;
        (imageLeads ? pictureBox : textBox).moveLeft(content.left());
        (imageLeads ? textBox : pictureBox).moveRight(content.right());
    }
    // The text block travels with its box, so what is drawn is the very block, shrunk or not, that
    // was measured.
    return {pictureBox, textBox, std::move(text)};
}

QRectF Button::titleRect() const
{
    // Laid out for the present bounds, so the result holds only until the size or the content
    // changes.
    const Layout layout = layOut();
    return layout.text->drawnRect(layout.title, Qt::AlignCenter);
}

bool Button::isTitleTruncated() const
{
    return layOut().text->isTruncated();
}

void Button::draw(QPainter& painter)
{
    // Dimming stands in for a state without a look of its own. A disabled button ignores the
    // pressed state here and is dimmed unless it has a disabled look.
    const bool isDimmed = isEnabled() ? m_isPressed && !hasOwnLook(Highlighted) : !hasOwnLook(Disabled);
    painter.setOpacity(isDimmed ? 0.6 : 1);
    // The background goes first, as image and title are painted over it.
    backgroundImage().draw(painter, rect());
    const Layout layout = layOut();
    image().draw(painter, layout.picture, ContentMode::AspectFit);
    layout.text->draw(painter, layout.title, Qt::AlignCenter, titleColor());
}
