/*
 * Slides a gift picture up over the window and keeps it there until the user confirms closing it.
 * Sharing first loads the icon, then hands it with the texts of the model to the share manager;
 * the view stays open meanwhile.
 */
#include "invest/success/ShareGiftView.h"

#include "Tools/Colors.h"
#include "core/ShareManager.h"
#include "platform/Views.h"
#include "platform/WebImageLoader.h"

ShareGiftView::ShareGiftView(const InvestPayModel& model)
    : View(Colors::black(0.5f))
    , m_model(model)
{
    isModal = true;
    setFrame(appWindow()->bounds());
    auto* close = Button::withImage("ZUP_Shareclosebutton@2x", "关闭");
    addSubview(close);
    close->pin().size(26, 43).top(65).right(50);
    close->touchMargin = 10;
    close->onTap = [this] { singleTap(); };

    auto* gift = add<ImageView>();
    // Lower screens leave less room under the picture: 18 at a height of 480, 85 at 568, and 125
    // at 667.
    gift->pin().fillX(24).below(close).bottom(screenHeight() <= 480 ? 18 : screenHeight() <= 568 ? 85 : 125);
    gift->setImageUrl(model.sharelogoimg);
    auto* share = gift->add<Button>("分 享", 18);
    share->setBackgroundImage("zupnewfenxiang@2x");
    share->setCornerRadius(6);
    share->pin().fillX(63).bottom(25).height(48);
    share->onTap = [this] { ShareRedWithMethod(); };
}

void ShareGiftView::present()
{
    appWindow()->addSubview(this);
    // The view starts one screen height down, so that the animation to zero brings it up from
    // below.
    setTranslation({0, screenHeight()});
    animateTranslation({}, 1s);
}

void ShareGiftView::singleTap()
{
    Alert::ask(this, {}, "关闭后本次分享机会将会流失哦", {"确定", "取消"}, [this](int button) {
        // Button 0 is "确定", the first of the list; the other answer leaves the gift open.
        if (button == 0)
            AnimationDissView();
    });
}

void ShareGiftView::AnimationDissView()
{
    animateTranslation({0, screenHeight()}, 1s, [this] { remove(); });
}

void ShareGiftView::ShareRedWithMethod()
{
    // Taps are ignored while the icon loads. The callback clears the flag, so the gift can be
    // shared again.
    if (std::exchange(m_isLoadingIcon, true))
        return;
    WebImageLoader::shared().load(m_model.sharelogoico, this, [this](const QImage& icon) {
        m_isLoadingIcon = false;
        ShareManager::newRedSharefenxiangcaidanWithContent(m_model.sharecontent, icon, m_model.bonustitle,
                                                           m_model.shareurl);
    });
}
