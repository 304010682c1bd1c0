/*
 * Paints the sandbox's pictures in memory. Each drawing function makes a Canvas, paints on it from
 * back to front in logical units, and takes the image with finish(). drawPicture() chooses a
 * layout by the entry's "look"; the layouts share one Content and the helpers for backdrop, button
 * and coin. encoded() then turns an image into file bytes.
 */
#include "sandbox/Pictures.h"

#include <QBuffer>
#include <QJsonArray>
#include <QPainter>
#include <QPainterPath>
#include <QRandomGenerator>

namespace sandbox {
namespace {

/// A picture that is drawn in units of its own, whatever its size in pixels.
class Canvas {
public:
    // The height in units follows from the shape in pixels: 750 by 400 pixels at 375 units wide
    // give a box of 375 by 200 and a scale of 2.
    Canvas(QSize pixels, qreal unitsWide)
        : m_image(pixels, QImage::Format_ARGB32_Premultiplied)
        , box(0, 0, unitsWide, unitsWide * pixels.height() / pixels.width())
    {
        // A new QImage has undefined pixels. Clearing them also leaves the corners outside a
        // rounded shape transparent.
        m_image.fill(Qt::transparent);
        painter.begin(&m_image);
        painter.setRenderHint(QPainter::Antialiasing);
        // Both directions use the same factor, so circles stay round.
        painter.scale(pixels.width() / unitsWide, pixels.width() / unitsWide);
    }

    void text(const QRectF& area, const QString& words, int size, const QColor& color, int flags = Qt::AlignCenter,
              bool isBold = false)
    {
        QFont font("Noto Sans CJK SC");
        // The size counts in canvas units, because the painter's scale applies to text too: 24
        // covers 48 pixels at a scale of 2.
        font.setPixelSize(size);
        font.setBold(isBold);
        painter.setFont(font);
        painter.setPen(color);
        // Words too long for the area run over its edge instead of being cut off.
        painter.drawText(area, flags | Qt::TextDontClip, words);
    }

    void disc(QPointF centre, qreal radius, const QBrush& brush)
    {
        painter.setPen(Qt::NoPen);
        painter.setBrush(brush);
        painter.drawEllipse(centre, radius, radius);
    }

    void rounded(const QRectF& area, qreal radius, const QBrush& brush)
    {
        painter.setPen(Qt::NoPen);
        painter.setBrush(brush);
        painter.drawRoundedRect(area, radius, radius);
    }

    void coin(QPointF centre, int radius, const QString& mark)
    {
        disc(centre + QPointF(0, radius / 10.0), radius, QColor(0, 0, 0, 30));
        disc(centre, radius, QColor(0xFFD666));
        disc(centre, radius * 0.8, QColor(0xFFC23D));
        // The square for the mark starts 1.06 radii above the centre and is 2 radii high, so the
        // mark sits 0.06 radii above the middle.
        text({centre - QPointF(radius, radius * 1.06), QSizeF(2 * radius, 2 * radius)}, mark, radius, Qt::white,
             Qt::AlignCenter, true);
    }

    QImage finish()
    {
        // Painting has to end before the image is handed out; nothing can be drawn on this canvas
        // afterwards.
        painter.end();
        return m_image;
    }

private:
    // Declared ahead of the painter and therefore destroyed after it, since a paint device must
    // outlive its active painter.
    QImage m_image;

public:
    QPainter painter;
    const QRectF box;
};

struct Content {
    QString title;
    QString line;
    QString action;
    QString mark;
    QColor from;
    QColor to;
};

void drawBackdrop(Canvas& canvas, const Content& content, qreal radius = 0)
{
    QLinearGradient gradient(canvas.box.topLeft(), canvas.box.bottomRight());
    gradient.setColorAt(0, content.from);
    gradient.setColorAt(1, content.to);
    canvas.rounded(canvas.box, radius, gradient);
    // From here on paint lands only where the backdrop already is, which trims the discs to the
    // rounded corners. The mode is not set back, so whatever a layout draws later is trimmed as
    // well.
    canvas.painter.setCompositionMode(QPainter::CompositionMode_SourceAtop);
    canvas.disc(canvas.box.topRight() + QPointF(-50, 20), 120, QColor(255, 255, 255, 26));
    canvas.disc(canvas.box.bottomLeft() + QPointF(30, 30), 90, QColor(255, 255, 255, 20));
}

void drawAction(Canvas& canvas, const QRectF& area, const Content& content)
{
    if (content.action.isEmpty())
        return;
    canvas.rounded(area, area.height() / 2, Qt::white);
    // The label follows the button's height: 26 units give a font size of 11, and 42 give 19.
    canvas.text(area, content.action, int(area.height() * 0.46), content.to, Qt::AlignCenter, true);
}

void drawBanner(Canvas& canvas, const Content& content)
{
    // Heights are measured from the middle, so the group stays centred in a banner of another
    // height. Horizontal positions rely on a width of 375 units.
    const qreal middle = canvas.box.center().y();
    const int left = Qt::AlignLeft | Qt::AlignVCenter;
    drawBackdrop(canvas, content);
    canvas.text({32, middle - 48, 230, 34}, content.title, 24, Qt::white, left, true);
    canvas.text({32, middle - 12, 230, 20}, content.line, 13, Qt::white, left);
    drawAction(canvas, {32, middle + 19, 84, 26}, content);
    canvas.coin({334, middle + 30}, 15, "¥");
    // Painted after the small coin, so it covers that coin's edge: the centres are about 54 units
    // apart and the radii add up to 55.
    canvas.coin({292, middle - 4}, 40, content.mark);
}

void drawPoster(Canvas& canvas, const Content& content, qreal radius)
{
    const qreal middle = canvas.box.center().y();
    drawBackdrop(canvas, content, radius);
    canvas.coin({112, middle - 50}, 20, "¥");
    canvas.coin({268, middle - 150}, 15, "¥");
    canvas.coin({187.5, middle - 100}, 66, content.mark);
    canvas.text({0, middle, 375, 46}, content.title, 32, Qt::white, Qt::AlignCenter, true);
    canvas.text({0, middle + 50, 375, 24}, content.line, 16, Qt::white);
    drawAction(canvas, {102.5, middle + 110, 170, 42}, content);
}

void drawDocument(Canvas& canvas, const Content& content)
{
    const QColor red(0xD8, 0x3A, 0x34, 200);
    canvas.painter.fillRect(canvas.box, QColor(0xFFFDF7));
    canvas.painter.setPen(QPen(QColor(0xC9B37E), 1.5));
    canvas.painter.drawRect(canvas.box.adjusted(10, 10, -10, -10));
    canvas.text({0, 24, 375, 30}, content.title, 20, QColor(0x333333), Qt::AlignCenter, true);
    qreal y = 70;
    for (const QString& line : content.line.split('\n')) {
        canvas.text({34, y, 310, 18}, line, 11, QColor(0x555555), Qt::AlignLeft | Qt::AlignVCenter);
        y += 22;
    }
    // Grey bars stand in for further text, starting where the real lines stopped. They end at 224
    // units across, clear of the seal, which begins at 260.
    for (; y < canvas.box.height() - 36; y += 16)
        canvas.rounded({34, y + 6, 190, 5}, 2.5, QColor(0xE9E4D6));
    canvas.painter.setPen(QPen(red, 2));
    canvas.painter.setBrush(Qt::NoBrush);
    canvas.painter.drawEllipse(QPointF(296, 192), 36, 36);
    canvas.text({260, 168, 72, 30}, "★", 24, red);
    canvas.text({260, 198, 72, 16}, "样本专用章", 9, red);
}

void drawBadge(Canvas& canvas, const Content& content)
{
    const qreal height = canvas.box.height();
    // A radius of half the height makes the ends full half circles.
    canvas.rounded(canvas.box, height / 2, content.from);
    canvas.text(canvas.box.translated(0, -height / 40), content.title, int(height * 0.58), Qt::white, Qt::AlignCenter,
                true);
}

} // namespace

QImage drawPicture(const QJsonObject& entry)
{
    const Content content{entry["title"].toString(),
                          entry["line"].toString(),
                          entry["action"].toString(),
                          entry["mark"].toString("¥"),
                          QColor(entry["from"].toString("#FFA63F")),
                          QColor(entry["to"].toString("#FF6A1C"))};
    // The entry's size is in pixels, width first. The layouts' coordinates all assume the 375
    // units given here.
    Canvas canvas({entry["size"][0].toInt(), entry["size"][1].toInt()}, 375);
    const QString look = entry["look"].toString();
    // A card is a poster with rounded corners, and a look that matches no other name is drawn as a
    // badge.
    if (look == "banner")
        drawBanner(canvas, content);
    else if (look == "poster" || look == "card")
        drawPoster(canvas, content, look == "card" ? 20 : 0);
    else if (look == "document")
        drawDocument(canvas, content);
    else
        drawBadge(canvas, content);
    return canvas.finish();
}

QImage drawAvatar()
{
    Canvas canvas({200, 200}, 100);
    canvas.painter.fillRect(canvas.box, QColor(0xFFE3CB));
    canvas.disc({50, 39}, 17, QColor(0xFF9A47));
    // The shoulders are a disc reaching down to 131 units, of which the picture's edge at 100 cuts
    // off the rest.
    canvas.disc({50, 96}, 35, QColor(0xFF811C));
    return canvas.finish();
}

QImage drawCaptcha(const QString& code)
{
    // The upper end is excluded, so random(-20, 21) gives -20 to 20.
    const auto random = [](int low, int high) { return QRandomGenerator::global()->bounded(low, high); };
    // At 90 units wide the box is 35 high, which is where the limits for the lines below come
    // from.
    Canvas canvas({270, 105}, 90);
    canvas.painter.fillRect(canvas.box, QColor(0xF3F6FA));
    for (int count = 0; count < 5; ++count) {
        canvas.painter.setPen(QPen(QColor::fromHsv(random(0, 360), 70, 215), 0.7));
        canvas.painter.drawLine(0, random(0, 35), 90, random(0, 35));
    }
    for (int index = 0; index < code.size(); ++index) {
        // Saving and restoring keeps one character's shift and tilt from adding to the next one's.
        canvas.painter.save();
        // The centres lie at 15, 35, 55 and 75, so four characters fill the width of 90.
        canvas.painter.translate(15 + 20 * index, random(15, 20));
        canvas.painter.rotate(random(-20, 21));
        // The area is centred on the moved origin, so the character turns about its own middle.
        canvas.text({-10, -15, 20, 30}, code[index], 22, QColor::fromHsv(random(0, 360), 200, 140), Qt::AlignCenter,
                    true);
        canvas.painter.restore();
    }
    return canvas.finish();
}

QByteArray encoded(const QImage& image, const char* format)
{
    QBuffer buffer;
    // The image writer opens the buffer itself. A quality of -1 means the format's default.
    image.save(&buffer, format, qstrcmp(format, "jpg") == 0 ? 92 : -1);
    return buffer.data();
}

} // namespace sandbox
