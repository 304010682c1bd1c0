#pragma once

#include "platform/ImageView.h"

/// Six boxes, with a dot for each digit of the pay password that has been typed.
class PayPasswordBoxes : public ImageView {
public:
    static constexpr int length = 6;

    PayPasswordBoxes(const Picture& background, qreal dotSize);

    int count() const;
    void setCount(qsizetype digits);

private:
    QList<View*> m_dots;
};
