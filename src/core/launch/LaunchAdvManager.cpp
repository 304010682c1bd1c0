/*
 * Puts a guide or an advert over the app's window and hands control to the app delegate once it
 * has gone. Both kinds go up through one method and come down through another, and share one
 * pointer to the current layer. That pointer is cleared as soon as the layer starts to leave, so a
 * second tap or a late timer does nothing. What follows runs only after the fade.
 */
#include "core/launch/LaunchAdvManager.h"

#include "core/AppDelegate.h"
#include "core/Keys.h"
#include "platform/Views.h"

namespace {

constexpr int pageCount = 4;

/// A button of the last page, centred across it.
struct Spot {
    qreal y, width, height;

    // Measured in the guide's content, not on the screen. The middle of the fourth page lies 3.5
    // screens in: at a screen width of 320 that is 1120, and a button 182 wide starts at 1029.
    QRectF frame() const { return {(pageCount - 0.5) * screenWidth() - width / 2, y, width, height}; }
};

struct GuideLayout {
    const char* pages;
    Spot registerButton, firstRunStart, upgradeStart;
};

// The buttons are drawn into the pictures, so each set of pictures needs its own positions. The
// height is cut to a whole number, and any height not listed takes the last set.
GuideLayout guideLayout()
{
    constexpr qreal wide = 712 / 3.0;
    switch (int(screenHeight())) {
    case 480:
        return {"zup_guide4_%1.jpg", {330.5, 223, 42.5}, {422.5, 123, 42.5}, {422.5, 123, 42.5}};
    case 568:
        return {"zup_guide5_%1.jpg", {332.5, 182, 35}, {511, 182, 35}, {503, 182, 45}};
    case 667:
        return {"zup_guide6_%1.jpg", {389, 211.5, 40}, {600, 211.5, 40}, {592, 211.5, 60}};
    default:
        return {"zup_guide6p_%1.jpg", {430, wide, 45}, {1982 / 3.0, wide, 45}, {1922 / 3.0, wide, 65}};
    }
}

/// The guide's pages. A mouse has no sideways wheel, so the plain wheel and the arrow keys turn them too.
class GuidePages : public ScrollView {
public:
    bool wheelTurned(QPointF delta) override
    {
        // A mostly sideways movement, as from a touchpad, scrolls as usual.
        if (std::abs(delta.x()) > std::abs(delta.y()))
            return ScrollView::wheelTurned(delta);
        // One movement of the wheel sends many events. Only the first turns a page, and each one
        // restarts the 150 ms rest, so the next turn needs a pause in the events.
        if (!m_wheelRest.isActive())
            turn(delta.y() < 0 ? 1 : -1);
        m_wheelRest.start(150ms, [] {});
        return true;
    }

    bool keyPressed(const QKeyEvent& event) override
    {
        // Other keys are reported as not handled.
        if (event.key() != Qt::Key_Left && event.key() != Qt::Key_Right)
            return false;
        turn(event.key() == Qt::Key_Right ? 1 : -1);
        return true;
    }

private:
    void turn(int pages)
    {
        // The target is kept within pages 0 to 3, so turning back on the first page or on from the
        // last one stays put.
        setContentOffset({std::clamp(currentPage() + pages, 0, pageCount - 1) * screenWidth(), 0}, true);
    }

    Timer m_wheelRest;
};

} // namespace

void LaunchAdvManager::loadGuideView()
{
    auto* registerButton = showGuide(false)->add<Button>("立即注册");
    registerButton->setFrame(guideLayout().registerButton.frame());
    registerButton->onTap = tiedTo(this, [this] { registerClicked(); });
    registerButton->hide();
}

void LaunchAdvManager::UpVersonGuideView()
{
    showGuide(true);
}

ScrollView* LaunchAdvManager::showGuide(bool isUpgrade)
{
    const GuideLayout layout = guideLayout();
    auto* guide = new GuidePages;
    guide->setAccessibleName("引导页");
    guide->setBackgroundColor(Qt::white);
    guide->isPagingEnabled = true;
    guide->showsScrollIndicator = false;
    showLayer(guide, guideTag);
    for (int page = 0; page < pageCount; ++page) {
        // The pictures are numbered from 1, the pages from 0.
        guide->add<ImageView>(QString(layout.pages).arg(page + 1))
            ->setFrame(page * screenWidth(), 0, screenWidth(), screenHeight());
    }
    guide->setContentSize({pageCount * screenWidth(), screenHeight()});

    // The button that the user sees is part of the picture.
    auto* start = guide->add<Button>();
    start->setAccessibleName("立即体验");
    // The start button sits at a different place in the upgrade guide than in that of the first
    // run.
    start->setFrame((isUpgrade ? layout.upgradeStart : layout.firstRunStart).frame());
    start->onTap = tiedTo(this, [this] { beginToUse(); });
    return guide;
}

void LaunchAdvManager::loadAdvView()
{
    const QString address = defaults().text(Keys::startLaunchImage);
    // With no advert kept, no layer is shown and the lock comes at once.
    if (address.isEmpty())
        return AppDelegate::shared().showGestureLock();
    auto* advert = new ImageView({}, ContentMode::AspectFill);
    advert->setAccessibleName("跳过广告");
    advert->setImageUrl(address, "launch");
    advert->onTap = tiedTo(this, [this] { removeAdScrollView(); });
    showLayer(advert, advertTag);
    // The advert leaves by itself after three seconds. If a tap has already removed it, this call
    // finds no layer and ends.
    after(this, 3s, [this] { removeAdScrollView(); });
}

// At the lock's level, so that alerts and pushed articles wait underneath.
void LaunchAdvManager::showLayer(View* layer, int tag)
{
    m_layer = layer;
    layer->tag = tag;
    layer->level = View::Level::Lock;
    layer->isModal = true;
    appWindow()->addSubview(layer);
    layer->pin().fill();
}

void LaunchAdvManager::beginToUse()
{
    removeLayer([] {
        // The key goes only when the guide has been left, not when it is shown. Both guides pass
        // through here.
        defaults().remove(Keys::appFirstLoad);
        AppDelegate::shared().showGestureLock();
    });
}

void LaunchAdvManager::registerClicked()
{
    removeLayer([] { AppDelegate::shared().showRegisterView(); });
}

void LaunchAdvManager::removeAdScrollView()
{
    removeLayer([] { AppDelegate::shared().showGestureLock(); });
}

void LaunchAdvManager::removeLayer(Action then)
{
    // Cleared before the animation starts, so that `then` cannot run twice.
    View* layer = std::exchange(m_layer, nullptr);
    if (!layer)
        return;
    layer->animateScale(2, 1s);
    // The fade is shorter than the scaling, and its end removes the layer; `then` comes last, when
    // the window is uncovered.
    layer->animateAlpha(0, 700ms, [layer, then] {
        layer->remove();
        then();
    });
}
