/*
 * Follows one user from sign-in through joining a company by code and setting and removing a
 * reminder to an investment. Each step needs the one before: the same entry leads to the join form
 * at first and to the deal list after joining.
 */
#include "companyplan/CompanyDealListVC.h"
#include "companyplan/JoinCompanyDealVC.h"
#include "invest/quick/RemindClockInfo.h"
#include "support/EntrySteps.h"
#include "support/Investing.h"

using namespace sandbox;
using CompanyPlanJourney = AppTest;

TEST_F(CompanyPlanJourney, JoinsAfterARefusedCodeThenRemindsAndInvests)
{
    world().offers.shake = false;
    launch();
    tap("Kelvo付");
    signInThroughScreens();
    ASSERT_TRUE(topScreen<JoinCompanyDealVC>());
    EXPECT_TRUE(sees("企业已入驻12家"));
    type("请输入企业代码", "wrong");
    tap("立即加入");
    EXPECT_TRUE(sees("匹配不到相关企业"));
    type("请输入企业代码", companyCode);
    doubleTap("立即加入");
    // One request for the refused code and one for the double tap.
    EXPECT_EQ(sent("CompanySalary/userBindCompanyByCode").size(), 2);
    EXPECT_TRUE(sees("成功加入"));
    tap("确定");

    tap("Kelvo付");
    ASSERT_TRUE(topScreen<CompanyDealListVC>());
    EXPECT_EQ(lastSent("Invest/plist")["filter"], "97");
    EXPECT_TRUE(sees("2387"));

    tap("开标提醒");
    tap("提前3分钟");
    EXPECT_TRUE(sees("开标前3分钟提醒"));
    tap("确定");
    // The reminder lives in three places: the user's data at the service, the system's schedule
    // and the app's own entries. Removing it below must clear all three.
    EXPECT_EQ(world().demoUser().reminders.value(companyCountdownProjectId), 3);
    ASSERT_EQ(outside().reminders.scheduled().size(), 1);
    // The project opens in ten minutes, so three minutes' notice falls seven minutes from now.
    EXPECT_EQ(outside().reminders.scheduled()[0].fireDate, now().addSecs(7 * 60));
    EXPECT_EQ(RemindClockInfo::entries().value(0).obj_id, companyCountdownProjectId);

    tap("已设\n提醒");
    EXPECT_TRUE(sees("取消提醒"));
    tap("确定");
    EXPECT_EQ(lastSent("Invest/toggle_remind")["remind_id"], world().demoUser().uid + companyCountdownProjectId);
    EXPECT_TRUE(world().demoUser().reminders.isEmpty());
    EXPECT_TRUE(outside().reminders.scheduled().isEmpty());
    EXPECT_TRUE(RemindClockInfo::entries().isEmpty());
    EXPECT_TRUE(sees("开标\n提醒"));

    tap("立即投资");
    askToInvest("500");
    enterPayPassword();
    ASSERT_TRUE(topScreen<InvestSuccessVC>());
    ASSERT_EQ(sent("Invest/pbuyN").size(), 1);
    EXPECT_EQ(lastSent("Invest/pbuyN")["prj_id"], companyProjectId);
    // 50,000 less the 500 invested.
    EXPECT_EQ(world().demoUser().balance, 49'500_yuan);
    tap("继续投资");
    EXPECT_TRUE(topScreen<CompanyDealListVC>());
    EXPECT_TRUE(sees("已有13笔投资"));
}
