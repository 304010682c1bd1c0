#pragma once

#include "platform/ImageView.h"

#include <QBuffer>
#include <QImageReader>

class GiftDelegate : public Listener {
public:
    virtual void giftAnimationDidComplete() { }
};

/// Plays a GIF, decoding one frame at a time. One that cannot be read shows nothing.
class GifView : public ImageView {
public:
    /// Plays the file endlessly.
    explicit GifView(const QString& filePath);
    /// Plays the file so many times, once `begin` is called, and stays on the last frame.
    GifView(const QString& filePath, int playTimes);
    /// Plays the bytes endlessly.
    static GifView* withData(const QByteArray& data) { return new GifView(data, 120ms); }

    void begin();
    /// The frame last shown.
    int index() const { return m_index; }
    bool isPlaying() const { return m_timer.isActive(); }

    QAccessible::Role role() const override { return QAccessible::Animation; }

    Guarded<GiftDelegate> delegate;

private:
    /// A zero interval leaves the view waiting for `begin`.
    GifView(const QByteArray& data, Duration interval);
    void start(Duration interval);
    void play();
    void rewind();

    QBuffer m_data;
    QImageReader m_reader;
    int m_count = 0;
    int m_index = 0;
    std::optional<int> m_playTimes;
    int m_passes = 0;
    Timer m_timer;
};
