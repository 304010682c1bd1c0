#pragma once

#include "platform/ImageView.h"

/// Five stars for a safety score of 0 to 100.
class SafetyStars : public View {
public:
    explicit SafetyStars(QSizeF starSize);

    qint64 score() const { return m_score; }
    /// Any part of a star shows as a half. A negative score changes nothing.
    void setScore(qint64 score);

private:
    qint64 m_score = 0;
    QList<ImageView*> m_stars;
};
