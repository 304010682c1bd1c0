/*
 * Reads the picture catalogue from the JSON resources on first use and draws its entries or plain
 * bitmaps. An entry is a plate (fill, gradient, border), with an SVG drawing or glyph on top if it
 * names a file. Picture::draw() paints untinted plates directly; everything else goes through
 * rendered(), which keeps finished pixmaps in QPixmapCache by picture, pixel size and tint.
 */
#include "platform/Pictures.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPainter>
#include <QPixmapCache>
#include <QRegularExpression>
#include <QSvgRenderer>

struct Picture::Entry {
    QString name;
    QSizeF size;
    QString file; // a glyph or a drawing; empty for a plain plate
    bool isGlyph = false;
    ContentMode mode = ContentMode::AspectFit;
    QColor color;
    qreal scale = 1;
    QColor fill;
    QColor fillTo;
    QColor border;
    qreal radius = 0;
};

namespace {

using Catalogue = QHash<QString, std::shared_ptr<const Picture::Entry>>;

QString bareName(QString name)
{
    static const QRegularExpression suffixes(R"((@[\d.]+x)?(\.(png|jpg|jpeg|gif))?$)");
    return name.remove(suffixes);
}

QByteArray contentsOf(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        qWarning().noquote() << "Missing picture file" << path;
    return file.readAll();
}

Picture::Entry entryFrom(const QString& name, const QJsonObject& json)
{
    // A missing key gives an invalid colour, which the drawing code reads as "no fill", "no
    // border" or "no gradient".
    const auto color = [&](const char* key) { return json.contains(key) ? QColor(json[key].toString()) : QColor(); };
    Picture::Entry entry;
    entry.name = name;
    entry.size = {json["size"][0].toDouble(), json["size"][1].toDouble()};
    entry.isGlyph = json.contains("glyph");
    if (entry.isGlyph)
        entry.file = ":/glyphs/" + json["glyph"].toString() + ".svg";
    else if (json.contains("svg"))
        entry.file = ":/pictures/svg/" + json["svg"].toString();
    if (json["mode"] == "stretch")
        entry.mode = ContentMode::Stretch;
    else if (json["mode"] == "cover")
        entry.mode = ContentMode::AspectFill;
    entry.color = color("color");
    entry.fill = color("fill");
    entry.fillTo = color("fillTo");
    entry.border = color("border");
    entry.radius = json["radius"].toDouble();
    entry.scale = json["scale"].toDouble(1);
    return entry;
}

const Catalogue& catalogue()
{
    static const Catalogue entries = [] {
        Catalogue all;
        for (const QFileInfo& file : QDir(":/pictures").entryInfoList({"*.json"})) {
            const QJsonObject json = QJsonDocument::fromJson(contentsOf(file.filePath())).object();
            if (json.isEmpty())
                qWarning().noquote() << "Unreadable picture catalogue" << file.fileName();
            for (auto it = json.begin(); it != json.end(); ++it) {
                const QString name = bareName(it.key());
                if (all.contains(name))
                    qWarning().noquote() << "Picture listed twice:" << name;
                // The later of two entries with the same name wins.
                all[name] = std::make_shared<Picture::Entry>(entryFrom(name, it->toObject()));
            }
        }
        return all;
    }();
    return entries;
}

QRectF placed(QSizeF size, const QRectF& box, ContentMode mode)
{
    // A size without area cannot be scaled in proportion, so it takes the whole box.
    if (mode == ContentMode::Stretch || size.isEmpty())
        return box;
    // Center keeps the natural size. In a 100 x 100 box, a 10 x 20 picture becomes 50 x 100 with
    // AspectFit and 100 x 200 with AspectFill, which overhangs the box.
    if (mode != ContentMode::Center)
        size.scale(box.size(), mode == ContentMode::AspectFit ? Qt::KeepAspectRatio : Qt::KeepAspectRatioByExpanding);
    QRectF rect({}, size);
    rect.moveCenter(box.center());
    return rect;
}

/// The part of a glyph's square that has ink, so that a narrow glyph fills a narrow box.
QRectF inkOf(QSvgRenderer& glyph)
{
    constexpr int side = 64;
    QImage probe(side, side, QImage::Format_ARGB32_Premultiplied);
    probe.fill(Qt::transparent);
    QPainter painter(&probe);
    glyph.render(&painter);
    painter.end();
    QRect ink;
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            if (qAlpha(probe.pixel(x, y)) > 0)
                ink |= QRect(x, y, 1, 1);
        }
    }
    // Converts probe pixels back to view box units. With a view box 24 wide a pixel is 0.375
    // units, so ink that starts at pixel 16 starts at 6. This relies on a square view box that
    // begins at the origin.
    const qreal unit = glyph.viewBoxF().width() / side;
    return {ink.x() * unit, ink.y() * unit, ink.width() * unit, ink.height() * unit};
}

void drawPlate(QPainter& painter, const Picture::Entry& entry, QRectF box)
{
    // An end colour alone draws nothing; a gradient needs `fill` as its start.
    if (!entry.fill.isValid() && !entry.border.isValid())
        return;
    QBrush brush = entry.fill.isValid() ? QBrush(entry.fill) : QBrush();
    if (entry.fillTo.isValid()) {
        QLinearGradient gradient(box.topLeft(), box.bottomRight());
        gradient.setStops({{0, entry.fill}, {1, entry.fillTo}});
        brush = gradient;
    }
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, entry.radius > 0 || entry.border.isValid());
    painter.setBrush(brush);
    painter.setPen(entry.border.isValid() ? QPen(entry.border, 1) : QPen(Qt::NoPen));
    // Moves the one-point border inwards by half its width, so that the stroke stays within the
    // box.
    if (entry.border.isValid())
        box.adjust(0.5, 0.5, -0.5, -0.5);
    // Caps the radius at half the shorter side: a borderless 40 x 20 plate with radius 100 gets 10
    // and round ends.
    const qreal radius = std::min({entry.radius, box.width() / 2, box.height() / 2});
    painter.drawRoundedRect(box, radius, radius);
    painter.restore();
}

void drawEntry(QPainter& painter, const Picture::Entry& entry, QRectF box)
{
    if (entry.file.isEmpty())
        return drawPlate(painter, entry, box);
    // Done before the plate is drawn, so that the plate takes the entry's own proportions. In the
    // other modes it fills the whole box.
    if (entry.mode == ContentMode::AspectFit)
        box = placed(entry.size, box, ContentMode::AspectFit);
    drawPlate(painter, entry, box);

    QByteArray source = contentsOf(entry.file);
    // name() leaves out the alpha, which is applied below as the painter's opacity.
    QSvgRenderer svg(source.replace("currentColor", entry.color.name().toLatin1()));
    // Must precede the placing below, which takes its proportions from the view box.
    if (entry.isGlyph)
        svg.setViewBox(inkOf(svg));
    // Shrinks or enlarges around the centre: scale 0.5 turns a 40 x 40 box into 20 x 20 at (10,
    // 10). The plate is already drawn and keeps its size.
    box = placed(box.size() * entry.scale, box, ContentMode::Center);
    painter.save();
    painter.setOpacity(entry.color.isValid() ? entry.color.alphaF() : 1);
    svg.render(&painter, placed(svg.viewBoxF().size(), box, entry.mode));
    painter.restore();
}

} // namespace

Picture::Picture(const QString& name)
{
    // An empty name means no picture and is not worth a warning.
    if (name.isEmpty())
        return;
    m_entry = catalogue().value(bareName(name));
    if (!m_entry)
        qWarning().noquote() << "Unknown picture" << name;
}

Picture::Picture(const char* name)
    : Picture(QString::fromUtf8(name))
{
}

Picture::Picture(const QImage& image)
    : m_bitmap(image)
{
}

Picture Picture::filled(const QColor& color, QSizeF size)
{
    auto entry = std::make_shared<Entry>();
    entry->size = size;
    entry->fill = color;
    Picture picture;
    picture.m_entry = std::move(entry);
    return picture;
}

bool Picture::exists(const QString& name)
{
    return catalogue().contains(bareName(name));
}

QStringList Picture::allNames()
{
    QStringList names = catalogue().keys();
    names.sort();
    return names;
}

QString Picture::name() const
{
    return m_entry ? m_entry->name : QString();
}

QSizeF Picture::size() const
{
    return m_entry ? m_entry->size : m_bitmap.deviceIndependentSize();
}

Picture Picture::tinted(const QColor& color) const
{
    Picture copy = *this;
    copy.m_tint = color;
    return copy;
}

void Picture::draw(QPainter& painter, const QRectF& rect, ContentMode mode) const
{
    if (isNull() || rect.isEmpty())
        return;
    const QRectF target = placed(size(), rect, mode);
    // A tint needs compositing on a separate pixmap, so tinted plates take the longer way below.
    if (m_entry && m_entry->file.isEmpty() && !m_tint.isValid())
        return drawPlate(painter, *m_entry, target);

    // Drawn on whole device pixels, so that nothing is resampled.
    const qreal ratio = painter.device()->devicePixelRatioF();
    // At ratio 2 a width of 10.3 becomes 21 pixels. At least one pixel is kept, since a pixmap
    // without area could not be painted on.
    const QSize pixels = (target.size() * ratio).toSize().expandedTo({1, 1});
    const QPointF origin = QPointF((target.topLeft() * ratio).toPoint()) / ratio;
    const QPixmap pixmap = rendered(pixels);
    painter.save();
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // Only these two modes can reach beyond `rect`.
    if (mode == ContentMode::AspectFill || mode == ContentMode::Center)
        painter.setClipRect(rect, Qt::IntersectClip);
    painter.drawPixmap(QRectF(origin, QSizeF(pixels) / ratio), pixmap, pixmap.rect());
    painter.restore();
}

QPixmap Picture::rendered(QSize pixels) const
{
    // A bitmap has no name, so its image's cache key identifies it.
    const QString identity = m_entry ? m_entry->name + m_entry->fill.name() : QString::number(m_bitmap.cacheKey());
    const QString tint = m_tint.isValid() ? m_tint.name(QColor::HexArgb) : QString();
    const QString key = QString("picture:%1:%2x%3:%4").arg(identity).arg(pixels.width()).arg(pixels.height()).arg(tint);
    QPixmap pixmap;
    if (QPixmapCache::find(key, &pixmap))
        return pixmap;

    pixmap = QPixmap(pixels);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    if (m_entry) {
        // One scale for both axes keeps a plate's corners round.
        const qreal scale = std::min(pixels.width() / size().width(), pixels.height() / size().height());
        painter.scale(scale, scale);
        // The box is the pixmap measured in the entry's points. A 10 x 10 entry in 40 x 20 pixels
        // gets scale 2 and a box of 20 x 10, so radius and border grow with the scale.
        drawEntry(painter, *m_entry, QRectF({}, QSizeF(pixels) / scale));
        // The tint below fills a rectangle given in pixels, so the scale must be gone by then.
        painter.resetTransform();
    } else {
        painter.drawImage(pixmap.rect(), m_bitmap.scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    }
    if (m_tint.isValid()) {
        // Keeps the alpha already drawn and replaces the colour, so the shape survives; a
        // translucent tint thins it further.
        painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
        painter.fillRect(pixmap.rect(), m_tint);
    }
    painter.end();
    QPixmapCache::insert(key, pixmap);
    return pixmap;
}

QImage Picture::toImage(qreal scale) const
{
    // A bitmap is returned at its own resolution; `scale` matters only for entries.
    if (!m_entry)
        return m_bitmap;
    QImage image = rendered((size() * scale).toSize().expandedTo({1, 1})).toImage();
    // Keeps the size in points: a 24 x 24 entry at scale 2 has 48 x 48 pixels but still measures
    // 24 x 24.
    image.setDevicePixelRatio(scale);
    return image;
}
