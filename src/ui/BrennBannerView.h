#pragma once

#include "platform/PageControl.h"
#include "ui/BrennBanner.h"
#include "ui/BrennBannerScrollView.h"
#include "ui/PictureCycle.h"

class BrennBannerDelegate : public Listener {
public:
    virtual void clickWithBannerObj(const BrennBanner&) { }
};

/// An endless strip of promotional pictures that moves on by itself while it is on screen and nobody touches it.
class BrennBannerView : public View {
public:
    explicit BrennBannerView(const QList<BrennBanner>& banners = {}, const Picture& placeholderImage = {});
    /// With a placeholder that runs through its frames once in `animationDuration`.
    BrennBannerView(const QList<BrennBanner>& banners, const QList<Picture>& placeholderImages,
                    Duration animationDuration);

    const QList<BrennBanner>& allBannerObjsArray() const { return m_banners; }
    int currentBannerObjIndex() const { return m_current; }

    /// An invalid colour leaves that one as it is.
    void setBannerPageIndicatorTintColors(const QColor& dots, const QColor& currentDot);
    /// Ignored when either is zero.
    void configureBannerAnimationInterval(Duration interval, Duration animationDuration);

    bool touchBegan(QPointF) override;
    void touchEnded() override;

    Guarded<BrennBannerDelegate> delegate;
    BrennBannerScrollView* const bannerScrollView;
    PageControl* const bannerPageControl;

protected:
    void showEvent(QShowEvent*) override { bannerTimerStart(); }
    void hideEvent(QHideEvent*) override;

private:
    /// Begins a full period.
    void bannerTimerStart();
    void timerResponseMethod();
    void scrollViewDidScroll();
    void turnPage(int by);
    void reloadBannerScrollView();
    void BannerIsClicked();

    QList<BrennBanner> m_banners;
    /// Null where the picture has not arrived.
    QList<Picture> m_images;
    Picture m_placeholder;
    PictureCycle m_placeholderCycle;
    int m_current = 0;
    QColor m_dotColor{128, 128, 128};
    QColor m_currentDotColor = Qt::white;
    Duration m_interval = 5s;
    Duration m_slideDuration = 330ms;
    bool m_isTouched = false;
    bool m_isSliding = false;
    Timer m_timer;
    Animation m_slide;
};
