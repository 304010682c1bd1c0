#pragma once

#include "platform/ImageView.h"
#include "platform/ScrollView.h"

/// The banner carousel's three pages: the previous, the current and the next picture. It rests on the middle one.
class BrennBannerScrollView : public ScrollView {
public:
    BrennBannerScrollView();

    /// How far it is from the middle page; positive towards the next.
    qreal shift() const { return contentOffset().x() - frame().width(); }
    void setShift(qreal shift) { setContentOffset({frame().width() + shift, 0}); }

    ImageView* const prefixImageView;
    ImageView* const middleImageView;
    ImageView* const subfixImageView;

protected:
    void layoutSubviews() override;

private:
    ImageView* addPage(int page);
};
