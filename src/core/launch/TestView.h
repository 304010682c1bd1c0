#pragma once

#include "platform/View.h"

/// The blurred snapshot that covers the app while it is in the background.
class TestView : public View {
public:
    static constexpr int coverTag = 11111;

    explicit TestView(const QRectF& frame);

    /// The root screen, one pixel to a point.
    static QImage getCurrentImage();
    /// A box blur, 100 pixels wide at level 1.
    static QImage blurryImage(const QImage& image, double blurLevel);
};
