/*
 * Decodes a GIF from bytes held in memory and shows a frame per timer tick. The constructor counts
 * the frames and reads the first; `start`, called at once or through `begin`, then sets the timer,
 * and `play` steps on and rewinds at the wrap.
 */
#include "ui/GifView.h"

#include "platform/Files.h"

GifView::GifView(const QString& filePath)
    : GifView(readFile(filePath), 80ms)
{
}

GifView::GifView(const QString& filePath, int playTimes)
    : GifView(readFile(filePath), 0ms)
{
    m_playTimes = playTimes;
}

GifView::GifView(const QByteArray& data, Duration interval)
    : ImageView({}, ContentMode::AspectFit)
{
    m_data.setData(data);
    m_data.open(QIODevice::ReadOnly);
    rewind();
    m_count = m_reader.canRead() ? m_reader.imageCount() : 0;
    // Each tick shows the frame after `m_index`, and frames decode only in order.
    if (m_count > 0 && m_reader.read().isNull())
        m_count = 0;
    if (interval > 0ms)
        start(interval);
}

void GifView::begin()
{
    m_passes = 0;
    start(30ms);
}

void GifView::start(Duration interval)
{
    // Also keeps `play` from dividing by a count of zero.
    if (m_count <= 0)
        return;
    m_timer.repeat(interval, [this] { play(); });
    play();
}

void GifView::rewind()
{
    m_data.seek(0);
    // Setting the device again makes the reader drop its decoder, so that reading begins at the
    // first frame.
    m_reader.setDevice(&m_data);
    m_reader.setFormat("gif");
}

void GifView::play()
{
    m_index = (m_index + 1) % m_count;
    if (m_index == 0)
        rewind();
    if (const QImage frame = m_reader.read(); !frame.isNull())
        setImage(frame);

    // With 3 frames `m_index` runs 1, 2, 0, 1, 2, and a pass is counted at each 2, when the last
    // frame is up.
    m_passes += m_index == m_count - 1;
    if (!m_playTimes || m_passes < *m_playTimes)
        return;
    m_timer.stop();
    if (delegate)
        delegate->giftAnimationDidComplete();
}
