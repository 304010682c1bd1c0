/*
 * Takes a picture of the root screen, blurs it and lays it over the app as a modal cover. The blur
 * runs one pass that also swaps rows and columns; running it twice blurs both directions and
 * restores the orientation.
 */
#include "core/launch/TestView.h"

#include "platform/Environment.h"
#include "platform/ImageView.h"
#include "platform/Window.h"

namespace {

/// Averages each row over a sliding box and writes it as a column, so that two passes blur both ways.
QImage blurredAndTransposed(const QImage& image, int box)
{
    QImage result(image.height(), image.width(), QImage::Format_RGB32);
    auto* out = reinterpret_cast<QRgb*>(result.bits());
    const int radius = box / 2;
    for (int y = 0; y < image.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        int red = 0, green = 0, blue = 0;
        const auto count = [&](int x, int weight) {
            // Beyond an edge the edge pixel is repeated, so every window holds the full number of
            // pixels.
            const QRgb pixel = row[std::clamp(x, 0, image.width() - 1)];
            red += weight * qRed(pixel);
            green += weight * qGreen(pixel);
            blue += weight * qBlue(pixel);
        };
        // Fills the window except for its last pixel, which the loop adds before dividing. The
        // sums then slide, so the cost per pixel does not grow with the box.
        for (int x = -radius; x < radius; ++x)
            count(x, 1);
        for (int x = 0; x < image.width(); ++x) {
            count(x + radius, 1);
            out[x * result.width() + y] = qRgb(red / box, green / box, blue / box);
            count(x - radius, -1);
        }
    }
    return result;
}

} // namespace

TestView::TestView(const QRectF& frame)
    : View(Qt::white)
{
    tag = coverTag;
    level = Level::Cover;
    isModal = true;
    setFrame(frame);
    add<ImageView>(blurryImage(getCurrentImage(), 0.2))->pin().fill();
}

QImage TestView::getCurrentImage()
{
    View* root = appWindow()->rootViewController()->view();
    QImage image = root->grab().toImage().scaled(root->size());
    // After scaling to the size in points, the ratio must be reset, or the image would still count
    // as a dense one and be drawn too small.
    image.setDevicePixelRatio(1);
    return image;
}

QImage TestView::blurryImage(const QImage& image, double blurLevel)
{
    // The box must be odd, since the window holds twice the radius plus one. Level 0.2 gives 20,
    // made 21, with radius 10; a level outside 0 to 1 gives 51.
    const int box = (blurLevel < 0 || blurLevel > 1 ? 50 : int(blurLevel * 100)) | 1;
    return blurredAndTransposed(blurredAndTransposed(image.convertToFormat(QImage::Format_RGB32), box), box);
}
