/*
 * Checks the home tab's banners, the recommend page behind the heading, and an investment started
 * from that page. The tests move the clock themselves, so a five-second step can be checked to a
 * tenth of a second. The service's log tells a cached picture from a fetched one, which is why it
 * is cleared before a restart or a change of page.
 */
#include "support/AppTest.h"
#include "support/Investing.h"

#include "core/web/NewproductWebViewController.h"
#include "invest/success/InvestSuccessVC.h"
#include "market/HomeViews.h"
#include "market/RecommendViewController.h"
#include "ui/BrennBannerImageCache.h"

#include <QDir>

using namespace sandbox;
using testing::SizeIs;

namespace {

const QStringList bannerPictures{"/pictures/banner-rate.jpg", "/pictures/banner-newcomer.jpg",
                                 "/pictures/banner-safety.jpg"};

/// How often each banner picture has been fetched.
QList<qsizetype> pictureFetches()
{
    QList<qsizetype> counts;
    for (const QString& path : bannerPictures)
        counts << sent(path).size();
    return counts;
}

} // namespace

using HomeJourney = AppTest;

TEST_F(HomeJourney, TheBannersStepEveryFiveSecondsBothWaysAndKeepTheirPicturesOverARestart)
{
    launch();
    auto* banner = onScreen<BrennBannerView>();
    ASSERT_TRUE(banner);
    ASSERT_THAT(banner->allBannerObjsArray(), SizeIs(3));
    EXPECT_EQ(banner->currentBannerObjIndex(), 0);
    advance(4900ms);
    EXPECT_EQ(banner->currentBannerObjIndex(), 0) << "not after four seconds";
    advance(100ms);
    EXPECT_EQ(banner->currentBannerObjIndex(), 1);
    // Two more steps lead from index 1 to 2 and round to 0.
    advance(5s);
    advance(5s);
    EXPECT_EQ(banner->currentBannerObjIndex(), 0) << "on from the last to the first";
    // A drag to the right goes back and one to the left goes forward; both wrap, from 0 to 2 and
    // from 2 to 0.
    drag(banner, {120, 0});
    EXPECT_EQ(banner->currentBannerObjIndex(), 2) << "back from the first to the last";
    drag(banner, {-120, 0});
    EXPECT_EQ(banner->currentBannerObjIndex(), 0);
    // Going round and back again must not fetch a picture a second time.
    EXPECT_THAT(pictureFetches(), testing::Each(1));
    // Taken while the first banner shows, for comparison with the same banner after the restart.
    const QImage firstPicture = banner->grab().toImage();

    // Its own folder, a file for each address.
    const QDir folder(BrennBannerImageCache::sharedImageCache().diskRootCachePath);
    EXPECT_TRUE(folder.path().startsWith(env().cachesDir));
    // The cache key is the full address, so the scheme has to be put in front of pictureUrl.
    for (const QString& path : bannerPictures)
        EXPECT_TRUE(folder.exists(BrennBannerImageCache::cachedFileNameForKey("http:" + world().pictureUrl + path)))
            << path;

    quit();
    // Cleared between the two runs, so that the fetches counted below can only come from the
    // second.
    service().clearLog();
    launch();
    ASSERT_THAT(onScreen<BrennBannerView>()->allBannerObjsArray(), SizeIs(3));
    EXPECT_THAT(pictureFetches(), testing::Each(0));
    EXPECT_EQ(onScreen<BrennBannerView>()->grab().toImage(), firstPicture) << "the picture, not the placeholder";
    // One step on, the second banner is in front, and its page is the one the tap must open.
    advance(5s);
    tap(onScreen<BrennBannerView>());
    EXPECT_EQ(topScreen()->title(), "新手专享");
    EXPECT_TRUE(topScreen<NewproductWebViewController>()->imagetag.endsWith("#/newbie"));
}

TEST_F(HomeJourney, TheHeadingOpensTheRecommendPageUnderTheBanners)
{
    launch();
    const QString featured = world().findProject(openProjectId)->name;
    ASSERT_TRUE(sees(featured));
    // Cleared after the home tab has loaded, so the first entry in the log belongs to the
    // recommend page.
    service().clearLog();
    tap("精选推荐");
    ASSERT_TRUE(topScreen<RecommendViewController>());
    EXPECT_EQ(topScreen()->title(), "精选推荐");
    EXPECT_TRUE(sees(featured));
    ASSERT_FALSE(service().log().isEmpty());
    EXPECT_EQ(service().log().first().path, "/Mobile2/Index/banner");
    EXPECT_THAT(pictureFetches(), testing::Each(0)) << "the home tab has them already";

    auto* banner = onScreen<BrennBannerView>();
    ASSERT_THAT(banner->allBannerObjsArray(), SizeIs(3));
    advance(5s);
    EXPECT_EQ(banner->currentBannerObjIndex(), 1);
    drag(banner, {-120, 0});
    EXPECT_EQ(banner->currentBannerObjIndex(), 2) << "a swipe on the banners is theirs, not the page's";
    // Back from 2 to 1, so that the tap opens the same page as the second banner does on the home
    // tab.
    drag(banner, {120, 0});
    tap(banner);
    EXPECT_TRUE(topScreen<NewproductWebViewController>()->imagetag.endsWith("#/newbie"));
    tap("返回");
    tap("返回");
    EXPECT_TRUE(sees("精选推荐"));
}

TEST_F(HomeJourney, TheRecommendPageInvestsInItsProjectOnce)
{
    signIn();
    const auto balance = world().demoUser().balance;
    tap("精选推荐");
    service().clearLog();
    tap("立即投资");
    EXPECT_EQ(service().log().first().path, "/Mobile2/Invest/getMaxInvestMoney");
    EXPECT_EQ(lastSent("Invest/getMaxInvestMoney")["prj_id"], openProjectId);
    askToInvest("3000");
    enterPayPassword();
    EXPECT_TRUE(topScreen<InvestSuccessVC>());
    ASSERT_THAT(sent("Invest/pbuyN"), SizeIs(1));
    EXPECT_EQ(lastSent("Invest/pbuyN")["prj_id"], openProjectId);
    EXPECT_EQ(lastSent("Invest/pbuyN")["money"], "3000");
    // The request names the full 3000, but the account pays 2,980.
    EXPECT_EQ(world().demoUser().balance, balance - 3000_yuan + 20_yuan) << "less the red packet that the sheet offers";
}
