/*
 * Drives the launched app through its tabs, screen stack, login gate and alerts, then checks what
 * is visible or current. The fixture replaces the login route with a plain screen that has only a
 * title, so a gate is recognised by that title. It also acts as the alert delegate and collects
 * the answers for the alert test to compare.
 */
#include "support/AppTest.h"

#include "core/AppDelegate.h"
#include "core/BaseVC.h"
#include "core/BusinessTypeManager.h"
#include "core/HomeTabBarController.h"
#include "core/Keys.h"
#include "core/Routes.h"

using namespace testing;

namespace {

struct Shell : AppTest, AlertShowViewDelegate {
    void SetUp() override
    {
        AppTest::SetUp();
        routes().login = [] {
            auto* screen = new BaseVC;
            screen->setTitle("登录页");
            return screen;
        };
        launch();
    }

    void alertShowViewDidDismissWithButtonIndex(const AlertShowView& alert, int button) override
    {
        // Every report is appended, so an alert that answered twice would leave an extra pair.
        answers << std::pair(alert.index, button);
    }

    static int selectedTab() { return AppDelegate::shared().tabShell()->selectedIndex(); }
    QList<std::pair<qint64, int>> answers;
};

} // namespace

TEST_F(Shell, TheAccountTabNeedsALogin)
{
    tap("账户");
    EXPECT_TRUE(sees("登录页"));
    EXPECT_EQ(selectedTab(), HomeTabBarController::Home);
    EXPECT_FALSE(defaults().flag(Keys::appSwitchBar));

    topScreen()->dismiss();
    signIn();
    tap("账户");
    EXPECT_EQ(selectedTab(), HomeTabBarController::Account);
    EXPECT_TRUE(defaults().flag(Keys::appSwitchBar));
}

TEST_F(Shell, TheTabBarSlidesWithItsPage)
{
    // The grab is scaled back to the window's logical size, because on a dense screen its pixels
    // would not match the x and height used here.
    const auto colorAtBottom = [](int x) {
        return appWindow()->grab().toImage().scaled(appWindow()->size()).pixelColor(x, appWindow()->height() - 1);
    };
    const auto expectBarBesideScreenMidway = [&] {
        // Stops the transition partway: the red screen must cover the right edge while the white
        // bar still shows at the left. Push and pop must both look like this.
        clock->advance(100ms);
        EXPECT_TRUE(sees("项目"));
        EXPECT_EQ(colorAtBottom(appWindow()->width() - 1), QColor(Qt::red));
        EXPECT_EQ(colorAtBottom(0), QColor(Qt::white));
        settle();
    };
    auto* screen = new BaseVC;
    screen->view()->setBackgroundColor(Qt::red);

    topScreen()->push(screen);
    expectBarBesideScreenMidway();
    EXPECT_FALSE(sees("发现"));

    screen->pop();
    expectBarBesideScreenMidway();
    tap("项目");
    EXPECT_TRUE(sees("全部项目"));
}

TEST_F(Shell, AScreenIsCurrentAgainAfterItsLoginGateAndGoesBackOnce)
{
    BaseVC* first = open(new BaseVC);
    BaseVC* second = open(new BaseVC);
    second->showLoginVC(Flow::fromShouYe);
    settle();
    EXPECT_EQ(BusinessTypeManager::sharedBusinessManager().fetchCurrentType(), "fromShouYe");
    second->dismiss();
    settle();
    EXPECT_EQ(AppDelegate::shared().currentController(), second);

    // Two screens are open, so if both taps counted, the home tab would appear instead of the
    // first screen.
    doubleTap("返回");
    EXPECT_EQ(topScreen(), first);
    EXPECT_FALSE(sees("发现"));
    tap("返回");
    EXPECT_TRUE(sees("发现"));
}

TEST_F(Shell, AnAlertLiesOverAPresentedScreenAndReportsItsButton)
{
    tap("账户");
    AlertShowView("标题", "内容", this, 7, "", {"甲", "乙"}).show();
    settle();
    // The exact match also proves that the login screen's texts are not reported while the alert
    // covers it.
    EXPECT_THAT(visibleTexts(), UnorderedElementsAre("标题", "内容", "甲", "乙"));

    doubleTap("甲");
    EXPECT_THAT(answers, ElementsAre(Pair(7, 1)));
    EXPECT_TRUE(sees("登录页"));
}
