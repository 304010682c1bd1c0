#pragma once

#include "platform/Clock.h"
#include "platform/Pictures.h"

/// Runs through the frames of an animated placeholder. Hold it as a member.
class PictureCycle {
public:
    /// Shows the first frame at once and, if there are more, all of them once in each `duration`.
    void start(QList<Picture> frames, Duration duration, std::function<void(const Picture&)> show)
    {
        stop();
        frames.removeIf([](const Picture& frame) { return frame.isNull(); });
        if (frames.size() > 1) {
            m_index = 0;
            m_timer.repeat(std::max<Duration>(duration / frames.size(), 16ms),
                           [=, this] { show(frames[++m_index % frames.size()]); });
        }
        if (!frames.isEmpty())
            show(frames.first());
    }
    void stop() { m_timer.stop(); }

private:
    qsizetype m_index = 0;
    Timer m_timer;
};
