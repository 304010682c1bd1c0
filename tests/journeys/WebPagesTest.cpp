/*
 * Exercises the app's web screens: cookies, accessibility, commands sent by page links, back
 * navigation, recharge, scrolling and failed loads. Pages come from the sandbox service, and a
 * tapped link reaches the app asynchronously, so most steps wait for a page, an element or a new
 * top screen before they go on. The fixture supplies the steps for opening a page, following its
 * links and comparing screens. Session state is shared through the app's cookie store, and each
 * load of the page shell counts as one request for \"/\".
 */
#include "support/AppTest.h"

#include "core/AppDelegate.h"
#include "core/BusinessTypeManager.h"
#include "core/HomeTabBarController.h"
#include "core/Keys.h"
#include "core/Routes.h"
#include "core/network/FormRequestSerializer.h"
#include "core/web/NewproductWebViewController.h"
#include "core/web/ZUPWebViewController.h"
#include "platform/HttpClient.h"
#include "platform/Notifications.h"
#include "platform/WebView.h"
#include "support/WebSteps.h"

#include <QClipboard>

using namespace testing;

namespace {

// Fixture for the web journeys. Its helpers are static because they work on the running app and
// the sandbox rather than on members of their own.
struct WebPages : AppTest {
    static HomeTabBarController* shell() { return AppDelegate::shared().tabShell(); }

    static NewproductWebViewController* openPage(const QString& route, const QString& source = {})
    {
        // The screen is returned even when the page fails to show; that failure is recorded, but
        // the test goes on.
        auto* screen = open(new NewproductWebViewController("网页", webPageUrl("#/" + route), source));
        EXPECT_TRUE(showsPage(route));
        return screen;
    }

    /// Follows the link, and waits until another screen is on top.
    static ViewController* screenAfter(const QString& link)
    {
        // Remembered before the tap, since the change of screen is recognised by comparison. If
        // nothing opens, the failure names the link and the old screen is returned.
        const ViewController* before = topScreen();
        tapInPage(link);
        EXPECT_TRUE(eventually([&] { return topScreen() != before; })) << link;
        return topScreen();
    }

    static bool isOfRoute(const ViewController* screen, ViewController* sample)
    {
        // Takes ownership of the sample, so callers can pass a freshly made screen. Only the exact
        // dynamic type is compared: a subclass does not match, and differing contents such as a
        // project id go unnoticed.
        const std::unique_ptr<ViewController> owned(sample);
        return sample && typeid(*screen) == typeid(*sample);
    }

    static std::optional<QNetworkCookie> session(const QString& host)
    {
        // Empty when the cookie store has no session for that host, so callers dereference it only
        // where a session must exist.
        return env().http->cookies().find(host + '/', "PHPSESSID");
    }

    /// Whether a screen reader is told that the page on screen lies where it is drawn, and each of its links too.
    static AssertionResult isDrawnWhereSaid(const ScreenReader& reader)
    {
        // Compares all four edges and allows two pixels each for rounding: a left edge said to be
        // at 2 and drawn at 0 passes, one at 3 does not.
        const auto near = [](QRect said, QRect drawn) {
            const QList<int> gaps{said.left() - drawn.left(), said.top() - drawn.top(), said.right() - drawn.right(),
                                  said.bottom() - drawn.bottom()};
            return std::ranges::all_of(gaps, [](int gap) { return std::abs(gap) <= 2; });
        };
        const auto* page = onScreen<WebView>();
        // Accessibility extents are in screen coordinates, so the view's rectangle is converted to
        // them too.
        const QRect drawn(page->mapToGlobal(QPoint()), page->size());
        // The engine builds its accessibility tree some time after the page has loaded, so the
        // links are waited for before anything is measured.
        if (!eventually([&] { return !reader.objects(QAccessible::Link).isEmpty(); }))
            return AssertionFailure() << "The page tells of no link";
        const QList<ScreenReader::Object> documents = reader.objects(QAccessible::WebDocument);
        if (documents.size() != 1 || !near(documents[0].extents, drawn))
            return AssertionFailure() << "The page is drawn at " << PrintToString(QRectF(drawn)) << ", said to be at "
                                      << (documents.isEmpty() ? std::string("nowhere")
                                                              : PrintToString(QRectF(documents[0].extents)));
        // A tap in the middle of where a link is said to be would reach that link.
        for (const ScreenReader::Object& link : reader.objects(QAccessible::Link)) {
            // Converts from the screen to the page: with the view at (100, 200), a link centred at
            // (150, 260) is looked up at (50, 60). The script climbs from the element found there
            // to its enclosing link and collapses white space, so that its text can equal the
            // accessible name.
            const QPoint middle = link.extents.center() - drawn.topLeft();
            const QString there = inPage(QString("document.elementFromPoint(%1, %2)?.closest('a')"
                                                 "?.innerText.replace(/\\s+/g, ' ').trim() ?? ''")
                                             .arg(middle.x())
                                             .arg(middle.y()));
            if (there != link.name)
                return AssertionFailure()
                    << "The link " << link.name << " is said to be at " << PrintToString(QRectF(link.extents))
                    << ", where the page shows \"" << there << '"';
        }
        return AssertionSuccess();
    }
};

} // namespace

TEST_F(WebPages, APageGetsTheSessionAndTheMarkersAndOnlyTheDiscoverTabItsHeader)
{
    signIn();
    // Signing in alone must not create a web view; the first one appears with the Discover tab.
    EXPECT_THAT(appWindow()->findAll<WebView>(), IsEmpty());
    tap("发现");
    ASSERT_TRUE(showsElement("header"));
    // The service and the pages have separate hosts, so the session obtained from the one has to
    // be handed to the other.
    EXPECT_EQ(lastSent("/").cookie("PHPSESSID"), QString(session(world().serviceUrl)->value()));
    EXPECT_EQ(lastSent("/").cookie("QLXApp"), "velmora");
    EXPECT_EQ(lastSent("/").cookie("QLXClient"), "ios");
    EXPECT_TRUE(session(world().webUrl)->isSecure());
    EXPECT_EQ(onScreen<WebView>()->mapTo(appWindow(), QPoint()).y(), 20);
    EXPECT_THAT(sent("/"), SizeIs(1));

    openPage("myReward");
    EXPECT_TRUE(showsElement("usable"));
    // A page opened as its own screen goes without the header marker, which the Discover tab sends
    // again after the return below.
    EXPECT_EQ(lastSent("/").cookie("QLXHeader"), "");

    // Removing the service's session has to remove the copy for the web host as well.
    env().http->cookies().deleteCookie(*session(world().serviceUrl));
    EXPECT_FALSE(session(world().webUrl));
    tap("返回");
    // The first load was the Discover tab, the second the reward page, and the third is the tab
    // loading again on return.
    EXPECT_TRUE(eventually([] { return sent("/").size() == 3; }));
    EXPECT_EQ(lastSent("/").cookie("QLXHeader"), "showHead");
    EXPECT_EQ(lastSent("/").cookie("PHPSESSID"), "");
}

TEST_F(WebPages, AScreenReaderReadsThePagesTextAndLinks)
{
    launch();
    tap("发现");
    ASSERT_TRUE(showsPage("foundApp"));
    const ScreenReader reader;
    ASSERT_TRUE(eventually([&] { return reader.hears(QAccessible::Link).filter("投资者关系").size() == 1; }));
    EXPECT_THAT(reader.hears(QAccessible::Link).filter("邀请好友"), SizeIs(1));
    EXPECT_THAT(reader.hears(QAccessible::StaticText),
                AllOf(Contains("投资加息季"), Contains("活动项目额外加息1%，点击查看"), Contains("安全保障")));

    // Tapped while it is being read, the page goes on and tells its next content.
    tapInPage("investor");
    EXPECT_TRUE(eventually([&] { return reader.hears(QAccessible::Link).filter("运营报告").size() == 1; }));
    // The page remains in its tab, but a reader must no longer hear it once another tab is in
    // front.
    tap("投资");
    EXPECT_THAT(reader.hears(QAccessible::Link).filter("运营报告"), IsEmpty());

    open(new ZUPWebViewController("服务协议", Agreement::service));
    EXPECT_TRUE(
        eventually([&] { return reader.hears(QAccessible::StaticText).contains("沙盒示例文本，不具有法律效力"); }));
    // At least one heading has to carry text.
    EXPECT_THAT(reader.hears(QAccessible::Heading), Contains(Ne("")));
}

// A screen slides in by moving one of the page's ancestors, of which the engine hears nothing by itself.
TEST_F(WebPages, AScreenReaderIsToldWhereThePageAndItsLinksAreDrawn)
{
    signIn();
    tap("账户");
    tap("我的奖励");
    ASSERT_TRUE(showsPage("myReward"));
    // One reader serves all the positions below, so it has to be told of every move instead of
    // finding the page in place at its start.
    const ScreenReader reader;
    EXPECT_TRUE(isDrawnWhereSaid(reader)) << "pushed";

    tapInPage("rewardHistory");
    ASSERT_TRUE(eventually([] { return sees("历史流水记录"); }));
    tap("返回");
    ASSERT_TRUE(showsPage("myReward"));
    EXPECT_TRUE(isDrawnWhereSaid(reader)) << "back";

    // Nothing moves inside the window here; only the position on the screen changes.
    appWindow()->move(appWindow()->pos() + QPoint(120, 40));
    settle();
    EXPECT_TRUE(isDrawnWhereSaid(reader)) << "with the window moved";

    topScreen()->presentInStack(new NewproductWebViewController("网页", webPageUrl("#/foundApp")));
    settle();
    ASSERT_TRUE(showsPage("foundApp"));
    EXPECT_TRUE(isDrawnWhereSaid(reader)) << "presented";
}

TEST_F(WebPages, OpeningADiscoverySectionClearsItsCount)
{
    launch();
    tap("发现");
    ASSERT_TRUE(showsPage("foundApp"));
    advance(500ms);
    EXPECT_TRUE(showsElement("discovery_investor"));
    // Each unread section adds to the badge: it starts at 2 and falls to 1 once the investor list
    // has been opened.
    EXPECT_EQ(shell()->badge(HomeTabBarController::Discover), "2");

    tapInPage("investor");
    EXPECT_TRUE(showsElement("discovery_investor_relations_report"));
    EXPECT_TRUE(showsElement("discovery_investor_relations_notice"));
    tapInPage("investList");
    ASSERT_TRUE(showsPage("investList"));
    EXPECT_EQ(shell()->badge(HomeTabBarController::Discover), "1");
    // Five minutes on, the section already read must not be counted again.
    advance(300s);
    EXPECT_EQ(shell()->badge(HomeTabBarController::Discover), "1");

    tap("投资");
    tap("发现");
    EXPECT_TRUE(showsPage("foundApp"));
    // The tab loads its page again when it is returned to, which makes two loads in all.
    EXPECT_THAT(sent("/"), SizeIs(2));
}

TEST_F(WebPages, CommandsThatNeedALoginAskForOne)
{
    // Opened without signing in, so each command in the list has to bring up the login screen
    // instead of its own.
    ViewController* page = openPage("commands");
    for (const char* command :
         {"goDetail", "chongzhi", "goAccount", "goFinanceRecord", "goUserSetting", "goRecommend", "goLuckDraw"}) {
        EXPECT_TRUE(isOfRoute(screenAfter(command), routes().login())) << command;
        page->dismiss();
        settle();
        // The next command is tapped in this page and recognised by a change of top screen, so the
        // loop cannot continue with anything else in front.
        ASSERT_EQ(topScreen(), page);
    }
    // Registration needs no login. It comes last because its screen is left open.
    EXPECT_TRUE(isOfRoute(screenAfter("goRegister"), routes().registration(false)));
}

TEST_F(WebPages, CommandsOpenTheAppsScreens)
{
    signIn();
    ViewController* page = openPage("commands");
    // The samples serve only for their types and are each deleted by the comparison.
    const std::pair<const char*, ViewController*> screens[] = {
        {"goDetail", routes().productDetail("1", {})}, {"chongzhi", NewproductWebViewController::rechargePage()},
        {"goFinanceRecord", routes().investSummary()}, {"rewardHistory", routes().redPackets()},
        {"goUserSetting", routes().personalCentre()},  {"goRecommend", routes().inviteFriends()},
        {"goNewGuest", routes().newcomerPage()},
    };
    for (const auto& [command, sample] : screens) {
        EXPECT_TRUE(isOfRoute(screenAfter(command), sample)) << command;
        // Brings the commands page back to the front, where the next link is tapped.
        page->navigationController()->popToViewController(page);
        settle();
    }
    // The sample was made with project 1, which the type comparison ignores, so the id that the
    // page passed on is checked in the request. If there was no request, value(0) yields an empty
    // one and the check fails instead of reading past the end.
    EXPECT_EQ(sent("Invest/pdetail").value(0)["prj_id"], "2001");
    EXPECT_EQ(BusinessTypeManager::sharedBusinessManager().fetchCurrentType(), Flow::fromInvestToDetail);
}

TEST_F(WebPages, CommandsShareRetitleSwitchTabsAndClose)
{
    signIn();
    // Turns null when the screen is deleted, which is how the last line sees that the page has
    // closed itself.
    const QPointer<ViewController> page = openPage("commands");
    // Shared text arrives by way of the clipboard, some time after the tap.
    const auto shares = [](const QString& text) {
        return eventually([&] { return QApplication::clipboard()->text() == text; });
    };
    const QString text = "Corvenna投资加息季，活动项目额外加息1%\n";
    tapInPage("weibo");
    EXPECT_TRUE(shares(text + world().serviceUrl));
    tapInPage("toNewShare");
    ASSERT_TRUE(eventually([] { return sees("分享到"); }));
    tap("QQ");
    EXPECT_TRUE(shares(text + world().webUrl));

    tapInPage("alertTitle");
    EXPECT_TRUE(eventually([] { return sees("我的红包") && sees("历史流水记录"); }));
    tapInPage("showError");
    ASSERT_TRUE(eventually([] { return sees("活动尚未开始"); }));
    tap("确定");
    // Sharing, retitling and showing a message must all leave the page loaded as it was.
    EXPECT_THAT(sent("/"), SizeIs(1));

    for (const auto& [command, tab] : {std::pair("plist", 1), std::pair("goAccount", 2)}) {
        screenAfter(command);
        EXPECT_EQ(shell()->selectedIndex(), tab);
        // Returns to the tab that holds the commands page, so that the next link can be tapped.
        tap("投资");
    }
    screenAfter("goWebback");
    EXPECT_FALSE(page);
}

TEST_F(WebPages, BackAsksThePage)
{
    signIn();
    QPointer<ViewController> page = openPage("foundApp");
    tapInPage("insurance");
    ASSERT_TRUE(showsPage("insurance"));
    // The first back is used up by the page's own history and returns from insurance to the
    // Discover content. Only the second, with no earlier page left, closes the screen.
    tap("返回");
    EXPECT_TRUE(showsPage("foundApp"));
    tap("返回");
    EXPECT_FALSE(page);

    page = openPage("myReward", WebSource::myReward);
    tapInPage("bonus");
    ASSERT_TRUE(eventually([] { return sees("历史流水记录"); }));
    tap("返回");
    ASSERT_TRUE(showsPage("myReward"));
    advance(500ms);
    // Going back within the page has to restore the title too, as the record view had replaced it.
    EXPECT_TRUE(sees("我的奖励"));
    EXPECT_FALSE(sees("历史流水记录"));
    tap("返回");
    EXPECT_FALSE(page);
}

TEST_F(WebPages, ARechargeRaisesTheBalance)
{
    signIn();
    const qint64 before = world().demoUser().balance;
    const QPointer<ViewController> page = open(NewproductWebViewController::rechargePage());
    tapInPage("payBankList");
    ASSERT_TRUE(showsPage("payBankList"));
    tap("返回");
    // Puts the focus into the amount field, which the typed keys go to.
    tapInPage("amount");
    typeKeys("120.5");
    tapInPage("submit");
    ASSERT_TRUE(showsElement("success"));
    // Balances are counted in hundredths, so 120.5 adds 12050.
    EXPECT_EQ(world().demoUser().balance, before + 12050);

    tap("明细");
    EXPECT_TRUE(sees("充值明细"));
    EXPECT_TRUE(showsPage("moneyRecord/50"));
}

TEST_F(WebPages, ADragScrollsThePageAndFollowsNoLink)
{
    openPage("commands");
    tapInPage("showError"); // once a tap has arrived, the page takes input
    ASSERT_TRUE(eventually([] { return sees("确定"); }));
    tap("确定");
    // Starts from the top, so that a drag of 120 must end at exactly 120, and installs a counter
    // for clicks that land inside a link.
    inPage(
        "scrollTo(0, 0); window.clicks = 0; addEventListener('click', event => clicks += !!event.target.closest('a'))");
    drag(onScreen<WebView>(), {0, -120});
    EXPECT_TRUE(eventually([] { return inPage("scrollY") == "120"; }));
    // One real tap proves that the counter works. A total of 1 therefore means that the drag
    // before it caused no click.
    tapInPage("alertTitle");
    EXPECT_EQ(inPage("clicks"), "1");
}

TEST_F(WebPages, APageThatFailsOrHangsDoesNotHoldTheUser)
{
    launch();
    for (const Fault& fault : {Fault::drop(), Fault::status(500), Fault::status(204), Fault::hang()}) {
        // The lambda refers to the loop's own fault, so it has to be replaced before any request
        // is made after the loop, as happens below.
        service().faultFor = [&](const sandbox::Request&) { return fault; };
        for (ViewController* screen : std::initializer_list<ViewController*>{
                 NewproductWebViewController::rechargePage(), new ZUPWebViewController("协议", 1)}) {
            open(screen);
            // Only a hanging request keeps the progress overlay up; the other faults end the load
            // and must clear it. Back has to work in either case.
            EXPECT_EQ(bool(onScreen<ProgressOverlay>()), fault.hangs);
            tap("返回");
            EXPECT_TRUE(sees("发现"));
            // Lets go of requests that are still held, so that none is left over for the next
            // screen.
            service().release();
        }
    }

    // The tab's first load fails. Once the fault is lifted, leaving the tab and returning is
    // enough to load the page.
    service().faultFor = [](const sandbox::Request&) { return Fault::drop(); };
    tap("发现");
    service().faultFor = {};
    tap("投资");
    tap("发现");
    EXPECT_TRUE(showsPage("foundApp"));
}

TEST_F(WebPages, AnAgreementIsAddressedByItsFirstRuleAndHandsBackToThePaySheet)
{
    // Stands in for the pay sheet and counts how often it is asked to show again.
    struct Host : showPayDelegate {
        void showpayView() override { ++reopened; }
        int reopened = 0;
    } host;
    int departures = 0;
    launch();
    Notifications::observe(host.lifetime(), Notices::payBanHiddenShow, [&] { ++departures; });

    // The rules in order of precedence: ifapply leads to the standard agreement even when urlStr
    // is set, as the last row shows; otherwise a given urlStr wins over the project id; otherwise
    // the standard address is used, with prj_id only if there is one. The id is escaped, so 2&x
    // becomes 2%26x and does not split into two parameters.
    const struct {
        const char *prjId, *urlStr;
        bool ifapply;
        const char* address;
    } cases[] = {
        {"", "", false, "/Index/Protocol/view?id=10&"},
        {"2&x", "", false, "/Index/Protocol/view?id=10&prj_id=2%26x&"},
        {"2", "/about.html", false, "/about.html?"},
        {"2", "/about.html", true, "/Index/Protocol/view?id=10&"},
    };
    for (const auto& each : cases) {
        auto* screen = new ZUPWebViewController("服务协议", Agreement::service, each.prjId);
        screen->urlStr = each.urlStr;
        screen->ifapply = each.ifapply;
        screen->delegate = &host;
        open(screen);
        // Each address in the table ends in ? or &, so the device parameters can follow directly.
        // The encoded form is compared because it keeps %26 visible.
        EXPECT_EQ(QString(screen->webView->url().toEncoded()),
                  world().serviceUrl + each.address + "device=1&deviceId=" + env().device.advertisingId
                      + "&app_version=" + env().device.appVersion);
        EXPECT_FALSE(onScreen<ProgressOverlay>());
        // The ifapply screen is left by the back button, the others by a swipe to the right, so
        // both ways out are covered.
        each.ifapply ? tap("返回") : drag(screen->webView, {120, 0});
        EXPECT_TRUE(sees("发现"));
    }
    // Only the ifapply case hands back to the pay sheet, whereas the notice is posted for all four
    // departures.
    EXPECT_EQ(host.reopened, 1);
    EXPECT_EQ(departures, 4);
}
