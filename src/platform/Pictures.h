#pragma once

#include <QColor>
#include <QImage>
#include <QPixmap>
#include <QStringList>

#include <memory>

class QPainter;

/// How a picture is placed in a rectangle of another shape.
enum class ContentMode { Stretch, AspectFit, AspectFill, Center };

/// Something to draw: an entry of the catalogue, which is sharp at any size, or a bitmap.
///
/// The catalogue is resources/pictures/*.json; resources/pictures/README.md describes its entries.
class Picture {
public:
    Picture() = default;
    /// The catalogue's picture. ".png", "@2x" and the like are ignored; an unknown name logs a warning.
    Picture(const QString& name);
    Picture(const char* name);
    Picture(const QImage& image);
    /// A flat colour, for button backgrounds.
    static Picture filled(const QColor& color, QSizeF size = {1, 1});

    static bool exists(const QString& name);
    static QStringList allNames();

    bool isNull() const { return !m_entry && m_bitmap.isNull(); }
    /// The name in the catalogue, without its suffixes; empty for a bitmap.
    QString name() const;
    /// The natural size in points.
    QSizeF size() const;
    /// The same shape in one colour.
    Picture tinted(const QColor& color) const;

    void draw(QPainter& painter, const QRectF& rect, ContentMode mode = ContentMode::Stretch) const;
    QImage toImage(qreal scale = 2) const;

    struct Entry;

private:
    QPixmap rendered(QSize pixels) const;

    std::shared_ptr<const Entry> m_entry;
    QImage m_bitmap;
    QColor m_tint;
};
