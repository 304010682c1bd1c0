/*
 * Shows the app's start, the update offer, the share sheet and the web screens. Tests that need a
 * moment within the start call `AppDelegate` themselves, and the others go through `launch()`. The
 * `NewproductWebViewController` tests also check that the expected element, page or text has come
 * up before the window is drawn.
 */
#include "gallery/Gallery.h"

#include "core/AppDelegate.h"
#include "core/Keys.h"
#include "core/ShareManager.h"
#include "core/network/FormRequestSerializer.h"
#include "core/web/NewproductWebViewController.h"
#include "core/web/SMSWebVC.h"
#include "core/web/ZUPWebViewController.h"
#include "support/WebSteps.h"

TEST_F(Gallery, AppDelegate_launchPicture)
{
    AppDelegate::shared().didFinishLaunching();
}

TEST_F(Gallery, LaunchAdvManager_firstPage)
{
    AppDelegate::shared().startUp();
}

TEST_F(Gallery, LaunchAdvManager_lastPage)
{
    AppDelegate::shared().startUp();
    // Three presses, for `page` 1 to 3, lead from the first page to the fourth.
    for (int page = 1; page < 4; ++page)
        pressKey(Qt::Key_Right);
}

TEST_F(Gallery, LaunchAdvManager_advert)
{
    launch();
    // The advert belongs to a later start, so the app is launched and quit once before the start
    // that is drawn.
    quit();
    AppDelegate::shared().startUp();
}

TEST_F(Gallery, TestView)
{
    launch();
    appWindow()->showMinimized();
}

TEST_F(Gallery, AppDelegateRequestManager_update)
{
    // Set before the launch, so that the start already meets the newer version.
    world().offers.newVersion = "3.0.0";
    launch();
}

TEST_F(Gallery, ShareManager)
{
    launch();
    ShareManager::sharkShareWithContent("红包", {}, "红包", "红包", world().webUrl);
}

TEST_F(Gallery, NewproductWebViewController_discover)
{
    launch();
    tap("发现");
    advance(500ms);
    EXPECT_TRUE(showsElement("discovery_investor"));
}

TEST_F(Gallery, NewproductWebViewController_recharge)
{
    signIn();
    open(NewproductWebViewController::rechargePage());
    EXPECT_TRUE(showsPage("addBank"));
}

TEST_F(Gallery, NewproductWebViewController_rewards)
{
    signIn();
    open(new NewproductWebViewController("我的奖励", webPageUrl("#/myReward"), WebSource::myReward));
    inPage("location.hash = '#/myReward/bonus'");
    // The hash changes inside a page that is already open, and its content follows later, so the
    // text is waited for.
    EXPECT_TRUE(eventually([] { return sees("历史流水记录"); }));
}

TEST_F(Gallery, NewproductWebViewController_newcomer)
{
    launch();
    open(new NewproductWebViewController("新手专享", webPageUrl("#/newbie")));
    EXPECT_TRUE(showsElement("goNewGuest"));
    inPage("scrollTo(0, document.body.scrollHeight)");
}

TEST_F(Gallery, ZUPWebViewController)
{
    open(new ZUPWebViewController("协议", Agreement::registration));
}

TEST_F(Gallery, SMSWebVC)
{
    open(new SMSWebVC("Corvenna", webPageUrl("#/insurance")));
}
