/*
 * Checks how unread answers become tab badges, the home tab's notice and dot, and the icon number.
 * The fixture empties the service's unread data and routes in a recording home tab before
 * launching, so the counts come from the models the tests hand over. Home answers replace one
 * another and leave out what was seen, while account answers add up until they are cleared.
 */
#include "support/AppTest.h"

#include "core/AppDelegate.h"
#include "core/HomeTabBarController.h"
#include "core/NumberOfNotificationsManager.h"
#include "core/Routes.h"

using namespace testing;

namespace {

// Records the calls it receives. A text reaches the notice only when the have-action call follows
// the setter, so the tests notice if either is left out.
struct HomeTab : ViewController, UnreadHomeTab {
    void setNoticeAndUrlString(const QString& text, const messagesModel&) override { item = text; }
    void RecommendPublicNoticeViewHaveAction() override { notice = item; }
    void RecommendPublicNoticeViewCancelAction() override { notice.clear(); }
    void setHotActivityDotHidden(bool hidden) override { hasDot = !hidden; }

    QString item, notice;
    bool hasDot = false;
};

struct UnreadCounts : AppTest {
    void SetUp() override
    {
        AppTest::SetUp();
        world().unread.clear();
        routes().homeTab = [this] { return home = new HomeTab; };
        launch();
    }

    static NumberOfNotificationsManager& unread()
    {
        return NumberOfNotificationsManager::shareNumberOfNotificationsManager();
    }
    // The count is not worked out from the entries, so callers keep the two in step: "3" goes with
    // one notice and two activities.
    static IGetRMessageModel group(const char* count, const QList<std::pair<QString, QStringList>>& entries)
    {
        IGetRMessageModel model{.count = count};
        for (const auto& [type, items] : entries)
            model.messages << messagesModel{.type = type, .messages = items};
        return model;
    }
    static QString badge(int tab) { return AppDelegate::shared().tabShell()->badge(tab); }

    HomeTab* home = nullptr;
};

} // namespace

TEST_F(UnreadCounts, WhatWasSeenOnTheHomeTabIsNotCountedAgain)
{
    const auto answer = group("3", {{"invest.notice", {"公告|a"}}, {"invest.hot_activity", {"1", "2"}}});
    unread().addAccountNumbers(10);
    unread().setInvestModel(answer, true);
    // The same answer twice must still give 3, not 6.
    unread().setInvestModel(answer, true);
    EXPECT_EQ(badge(HomeTabBarController::Home), "3");
    EXPECT_EQ(home->notice, "公告|a");
    EXPECT_TRUE(home->hasDot);

    unread().dismissNotice();
    unread().markHotActivitiesOpened();
    // The three home items are now seen, which leaves just the 10 set for the account.
    EXPECT_EQ(unread().numbersAtIcon(), 10);
    unread().setInvestModel(answer, true);
    EXPECT_EQ(badge(HomeTabBarController::Home), "");
    EXPECT_EQ(home->notice, "");
    EXPECT_FALSE(home->hasDot);

    // Activity 2 was opened before and drops out, so 3 of the reported 4 still count, and 10 + 3 =
    // 13. The notice that was dismissed does not come back, because a new one leads the list.
    unread().setInvestModel(group("4", {{"invest.notice", {"新|b", "公告|a"}}, {"invest.hot_activity", {"2", "3"}}}),
                            true);
    EXPECT_EQ(home->notice, "新|b");
    EXPECT_THAT(unread().investModel->messages[1].messages, ElementsAre("3"));
    EXPECT_EQ(unread().numbersAtIcon(), 13);
}

TEST_F(UnreadCounts, AccountCountsAddUpUntilTheyAreOpenedOrTheUserChanges)
{
    unread().setAccountModel(group("2", {{"account.tyj", {"1", "2"}}}), true);
    // Counts add up to 2 + 3 = 5, and the group that came with the later answer moves to the
    // front. Clearing the other type removes its entries from both answers, 1, 2 and 3, and leaves
    // 2.
    unread().setAccountModel(group("3", {{"account.userrecommed", {"1", "2"}}, {"account.tyj", {"3"}}}), true);
    EXPECT_EQ(badge(HomeTabBarController::Account), "5");
    EXPECT_EQ(unread().accountModel->messages[0].type, "account.userrecommed");

    unread().clearAccountEntries({"account.tyj"});
    EXPECT_EQ(badge(HomeTabBarController::Account), "2");
    EXPECT_EQ(unread().accountModel->count, "2");
    EXPECT_FALSE(unread().hasAccountEntries({"account.tyj"}));
    EXPECT_TRUE(unread().hasAccountEntries({"account.userrecommed"}));

    unread().removeAcountPoint();
    EXPECT_EQ(badge(HomeTabBarController::Account), "");
    EXPECT_EQ(unread().numbersAtIcon(), 0);
}
