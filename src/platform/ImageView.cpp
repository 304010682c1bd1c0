/*
 * Draws one picture, set directly or loaded from a URL, where `m_url` names the only load whose
 * answer is still wanted.
 */
#include "platform/ImageView.h"

#include "platform/WebImageLoader.h"

ImageView::ImageView(const Picture& image, ContentMode mode)
    : m_image(image)
    , m_mode(mode)
{
    touches = Touches::PassThrough;
}

void ImageView::setImage(const Picture& image)
{
    m_url.clear();
    m_image = image;
    contentChanged();
}

void ImageView::setImageUrl(const QString& url, const Picture& placeholder)
{
    // This clears `m_url`, so the new URL can only be stored after it.
    setImage(placeholder);
    m_url = url;
    if (url.isEmpty())
        return;
    WebImageLoader::shared().load(url, this, [this, url](const QImage& image) {
        if (url == m_url && !image.isNull())
            setImage(image);
    });
}

void ImageView::setContentMode(ContentMode mode)
{
    m_mode = mode;
    update();
}

QSizeF ImageView::naturalSize(std::optional<qreal> width) const
{
    const QSizeF size = m_image.size();
    // A 200 x 100 picture at width 50 gives 50 x 25.
    return width && !size.isEmpty() ? size * (*width / size.width()) : size;
}

void ImageView::draw(QPainter& painter)
{
    m_image.draw(painter, rect(), m_mode);
}
