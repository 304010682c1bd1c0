/*
 * Runs an endless carousel on three image views: m_current is the banner in the middle, and its
 * neighbours are dealt from the list with wrap-around. A turn, by timer or by finger, ends in
 * turnPage(), which moves the index, deals the pictures again and puts the strip back on the
 * middle page, so the jump does not show. The timer is started only for two or more banners on a
 * visible view.
 */
#include "ui/BrennBannerView.h"

#include "ui/BrennImageLoad.h"

BrennBannerView::BrennBannerView(const QList<BrennBanner>& banners, const Picture& placeholderImage)
    : BrennBannerView(banners, QList<Picture>{placeholderImage}, 200ms)
{
}

BrennBannerView::BrennBannerView(const QList<BrennBanner>& banners, const QList<Picture>& placeholderImages,
                                 Duration animationDuration)
    : bannerScrollView(add<BrennBannerScrollView>())
    , bannerPageControl(add<PageControl>(QColor(), QColor()))
    , m_banners(banners)
    , m_images(banners.size())
{
    bannerScrollView->pin().fill();
    bannerScrollView->isScrollEnabled = banners.size() > 1;
    bannerScrollView->onScroll = [this] { scrollViewDidScroll(); };
    bannerScrollView->onBeginDragging = [this] { m_slide.finish(); };
    bannerScrollView->onEndScrolling = [this] { bannerTimerStart(); };
    bannerScrollView->onTap = [this] { BannerIsClicked(); };
    bannerPageControl->pin().fillX().bottom(5).height(10);
    bannerPageControl->setNumberOfPages(int(banners.size()));
    bannerPageControl->setColors(m_dotColor, m_currentDotColor);

    m_placeholderCycle.start(placeholderImages, animationDuration, [this](const Picture& frame) {
        m_placeholder = frame;
        reloadBannerScrollView();
    });
    reloadBannerScrollView();
    for (int index = 0; index < banners.size(); ++index) {
        BrennImageLoad::loadingImageWithURL(this, banners[index].bannerImageURLString, [=, this](const QImage& image) {
            m_images[index] = image;
            // A picture that failed stays null and keeps the placeholder running, since its page
            // still shows it. So does a banner without an address, which gets no answer.
            if (std::ranges::none_of(m_images, &Picture::isNull))
                m_placeholderCycle.stop();
            reloadBannerScrollView();
        });
    }
}

void BrennBannerView::setBannerPageIndicatorTintColors(const QColor& dots, const QColor& currentDot)
{
    if (dots.isValid())
        m_dotColor = dots;
    if (currentDot.isValid())
        m_currentDotColor = currentDot;
    bannerPageControl->setColors(m_dotColor, m_currentDotColor);
}

void BrennBannerView::configureBannerAnimationInterval(Duration interval, Duration animationDuration)
{
    // An unchanged setting is ignored too, as restarting the period on each repeated call could
    // keep the strip from moving on.
    if (interval <= 0ms || animationDuration <= 0ms || (interval == m_interval && animationDuration == m_slideDuration))
        return;
    m_interval = interval;
    m_slideDuration = animationDuration;
    bannerTimerStart();
}

void BrennBannerView::bannerTimerStart()
{
    if (m_banners.size() > 1 && isVisible())
        m_timer.repeat(m_interval, [this] { timerResponseMethod(); });
}

void BrennBannerView::hideEvent(QHideEvent*)
{
    m_timer.stop();
    // Left set by a touch that hiding cut off, the flag would hold back the timer's turns once the
    // view is shown again.
    m_isTouched = false;
}

void BrennBannerView::timerResponseMethod()
{
    if (m_isTouched || m_isSliding || bannerScrollView->isDragging())
        return;
    // Makes scrollViewDidScroll() ignore the slide's own movement. Otherwise it would turn the
    // page near the end, and the completion would turn it a second time.
    m_isSliding = true;
    const auto step = [this](qreal t) { bannerScrollView->setShift(t * frame().width()); };
    m_slide.start(m_slideDuration, step, [this] {
        turnPage(1);
        m_isSliding = false;
    });
}

bool BrennBannerView::touchBegan(QPointF)
{
    m_isTouched = true;
    m_slide.finish();
    return false;
}

void BrennBannerView::touchEnded()
{
    m_isTouched = false;
    bannerTimerStart();
}

// The pages are dealt again as soon as a neighbour fills the view, even under the finger, so a swipe meets no end.
void BrennBannerView::scrollViewDidScroll()
{
    const qreal shift = bannerScrollView->shift();
    // A neighbour counts as reached within 0.6 of the full width: at 375 that is from 374.4 on.
    // Zero is ruled out separately because before the layout the width is 0 and the comparison
    // alone would let it through.
    if (m_isSliding || m_banners.size() < 2 || shift == 0 || std::abs(shift) < frame().width() - 0.6)
        return;
    turnPage(shift > 0 ? 1 : -1);
    bannerTimerStart();
}

void BrennBannerView::turnPage(int by)
{
    // Adding the size keeps the remainder from going negative: with four banners, one back from 0
    // is (0 - 1 + 4) % 4 = 3. The list must not be empty.
    m_current = int((m_current + by + m_banners.size()) % m_banners.size());
    reloadBannerScrollView();
    bannerScrollView->setShift(0);
}

void BrennBannerView::reloadBannerScrollView()
{
    const auto pictureAt = [this](int distance) {
        const qsizetype count = m_images.size();
        const Picture image = count ? m_images[(m_current + distance + count) % count] : Picture();
        return image.isNull() ? m_placeholder : image;
    };
    bannerScrollView->prefixImageView->setImage(pictureAt(-1));
    bannerScrollView->middleImageView->setImage(pictureAt(0));
    bannerScrollView->subfixImageView->setImage(pictureAt(1));
    const QString title = m_banners.value(m_current).bannerTitle;
    bannerScrollView->setAccessibleName(title.isEmpty() ? "活动图片" : title);
    bannerPageControl->setCurrentPage(m_current);
}

void BrennBannerView::BannerIsClicked()
{
    // The copy lasts for the whole call, even if the delegate deletes this view in it.
    if (delegate && !m_banners.isEmpty())
        delegate->clickWithBannerObj(BrennBanner(m_banners[m_current]));
}
