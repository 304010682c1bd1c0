/*
 * Tests the company plan: joining it, the list of its projects with countdowns and reminders, the
 * purchase of a pre-sale and the ways to the detail and the invitation. The list tests begin with
 * openList and then work on the table it returns, moving the clock with advance where a countdown
 * has to run. One test fills a single card without the list, and another works directly on the
 * file in which RemindClockInfo keeps the reminders.
 */
#include "companyplan/CompanyDealListVC.h"
#include "companyplan/JoinCompanyDealVC.h"
#include "core/Keys.h"
#include "invest/quick/QuickInvestCell.h"
#include "invest/quick/RemindClockInfo.h"
#include "platform/Files.h"
#include "support/Investing.h"
#include "ui/CircleProgressView.h"

using namespace sandbox;

namespace {

class CompanyPlan : public AppTest {
protected:
    // The log is cleared after the sign-in, so that later counts and lookups cover only what the
    // list and its followers send. The returned table belongs to the open screen.
    SwipeLoadListView* openList()
    {
        signIn(companyMemberMobile);
        service().clearLog();
        open(new CompanyDealListVC);
        return onScreen<SwipeLoadListView>();
    }
};

} // namespace

TEST_F(CompanyPlan, OnlyARefusalShowsTheNoticeAndNobodyJoinsByIt)
{
    signIn();
    // A null count becomes an empty text between the words, and a plain number is read as well as
    // a string.
    service().script("CompanySalary/getTotal",
                     Fault::answer(Reply::ok(QJsonObject{{"company_count", QJsonValue()}, {"kvp_user_count", 300}})));
    open(new JoinCompanyDealVC);
    EXPECT_TRUE(sees("企业已入驻家") && sees("员工已加入300人"));

    // A lost connection says nothing about membership, so it must not bring up the notice. The two
    // later taps get the sandbox's own refusal, and either text of the notice closes it.
    service().script("CompanySalary/userBindCompanyByCode", Fault::drop());
    tap("立即加入");
    EXPECT_FALSE(sees("匹配不到"));
    for (const char* dismissal : {"匹配不到", "员工专属通道"}) {
        tap("立即加入");
        EXPECT_TRUE(sees("匹配不到"));
        tap(dismissal);
        EXPECT_FALSE(sees("匹配不到"));
    }
    EXPECT_FALSE(defaults().flag(Keys::userIsKvp));
}

TEST_F(CompanyPlan, GivenTotalsAreNotAskedFor)
{
    signIn(companyMemberMobile);
    auto* join = new JoinCompanyDealVC;
    auto* list = new CompanyDealListVC;
    // The totals have to be in the models before the screens open, since a screen without them
    // asks the service.
    join->companyModel = list->companyModel = {.company_count = "7", .income_count = "8,800.00"};
    open(join);
    EXPECT_TRUE(sees("企业已入驻7家"));
    open(list);
    EXPECT_TRUE(sees("8,800.00"));
    EXPECT_TRUE(sent("CompanySalary/getTotal").isEmpty());
}

TEST_F(CompanyPlan, ACountdownRunsFromItsOwnAnswerThroughPagingAndOpensTheCard)
{
    // Eight copies with ids of their own bring the list to 12 rows, enough for a second page after
    // the first ten.
    for (int copy = 0; copy < 8; ++copy) {
        world().projects.push_back(*world().findProject("2104"));
        world().projects.back().id = world().nextId();
    }
    SwipeLoadListView* list = openList();
    advance(100s);
    // The first pull fails and leaves ten rows; the second must ask for page 2 again and bring the
    // list to 12.
    service().script("Invest/plist", Fault::status(500));
    for (const int rows : {10, 12}) {
        list->setContentOffset({0, list->offsetRange().bottom()});
        drag(list, {0, -200});
        EXPECT_EQ(list->numberOfRows(0), rows);
        EXPECT_EQ(lastSent("Invest/plist")["p"], "2");
        EXPECT_FALSE(list->isLoading() || onScreen<ProgressOverlay>());
    }
    list->setContentOffset({});
    // The countdown began at 600 seconds, and 600 - 100 = 500 seconds are 8 minutes 20. Loading
    // another page must not start it anew.
    EXPECT_TRUE(sees("0小时8分20秒"));

    // This is one second more than the 500 left, so the card must have turned from the reminder to
    // investing by itself.
    advance(501s);
    EXPECT_TRUE(sees("已有0笔投资") && sees("剩余募集金额50万"));
    EXPECT_FALSE(sees("开标提醒"));
    tap(list->cellAt({0, 1})->find<Button>());
    EXPECT_EQ(lastSent("Invest/getMaxInvestMoney")["prj_id"], companyCountdownProjectId);
}

TEST_F(CompanyPlan, OneCardShowsEachStatusInTurn)
{
    struct Case {
        QJsonObject row;
        const char* text;
        QString button;
        int percent;
    };
    // During a pre-sale the ring follows pre_sale_schedule and otherwise, once bidding is open,
    // schedule. With bid_status 1, a start 61 seconds away reads 1 minute 1 second and offers a
    // reminder, while a difference of 0 already counts as open.
    const Case cases[] = {
        {{{"bid_status", 2}, {"schedule", 37}, {"invest_count", 12}}, "已有12笔投资", "立即投资", 37},
        {{{"bid_status", 1}, {"is_pre_sale", true}, {"is_sale_over", "0"}, {"pre_sale_schedule", 20}},
         "预售",
         "预售投资",
         20},
        {{{"bid_status", 1}, {"is_pre_sale", true}, {"is_sale_over", "1"}, {"pre_sale_schedule", 100}},
         "预售",
         "",
         100},
        {{{"bid_status", 1}, {"start_bid_time_diff", 61}}, "0小时1分1秒", "开标提醒", 0},
        {{{"bid_status", 1}, {"start_bid_time_diff", 0}}, "已有0笔投资", "立即投资", 0},
        {{}, "投资已完成", "", 60}};
    // One card serves all the rows, so each fill must replace what the last one left; the button
    // hidden by a sold-out pre-sale, for example, has to come back.
    auto* card = stage()->add<QuickInvestCell>();
    card->pin().fillX().top().height(QuickInvestCell::rowHeight);
    for (const Case& each : cases) {
        SCOPED_TRACE(each.text);
        card->fill({fromJson<FinancialModel>(each.row), now()});
        EXPECT_TRUE(sees(each.text));
        const Button* button = card->find<Button>();
        EXPECT_EQ(button->isHidden() ? QString() : button->spokenName(), each.button);
        EXPECT_EQ(card->ring->progress() * 100, Decimal(each.percent));
    }
}

TEST_F(CompanyPlan, AReminderKeepsItsIdAndARefusalChangesNothing)
{
    SwipeLoadListView* list = openList();
    tap("开标提醒");
    tap("取消");
    EXPECT_TRUE(sent("Invest/toggle_remind").isEmpty());
    tap("开标提醒");
    tap("提前1分钟");
    tap("确定");
    // A reminder that does not exist yet is asked for with the id 0.
    EXPECT_EQ(lastSent("Invest/toggle_remind")["remind_id"], "0");

    // The list comes again, with the project in another row and without the reminder's id.
    const QJsonObject row{{"id", companyCountdownProjectId},
                          {"bid_status", "1"},
                          {"start_bid_time_diff", "600"},
                          {"remind", QJsonObject{{"is_available", "1"}, {"remind_id", "0"}}}};
    service().script("Invest/plist", Fault::answer(Reply::ok(QJsonObject{{"list", QJsonArray{row}}})));
    drag(list, {0, 200});
    service().script("Invest/toggle_remind", Fault::answer(Reply::refused("请稍后再试")));
    tap("已设提醒");
    // The fresh list gave 0 as the id, so the right one must come from what was kept when the
    // reminder was set. The sandbox forms it from the user's uid followed by the project's id.
    EXPECT_EQ(lastSent("Invest/toggle_remind")["remind_id"],
              world().findUser(companyMemberMobile)->uid + companyCountdownProjectId);
    EXPECT_TRUE(sees("提示") && sees("请稍后再试"));
    tap("确定");
    // After the refusal the button, the file and the scheduled reminder must still agree that one
    // is set.
    EXPECT_TRUE(sees("已设\n提醒"));
    EXPECT_EQ(RemindClockInfo::entries().size(), 1);
    EXPECT_EQ(outside().reminders.scheduled().size(), 1);
}

TEST_F(CompanyPlan, TheReminderFileHoldsEachProjectOnce)
{
    // The file starts as broken XML, which must count as empty and not block the first add. Adding
    // 1 and 2 twice leaves one entry each, so one remains after the removal. The name holds
    // characters that XML has to escape and must come back unchanged.
    writeFile(env().documentsDir + "/RemindClockInfo.plist", "<plist><array><dict>");
    for (const char* id : {"1", "2", "1", "2"})
        RemindClockInfo::add({id, "<A&B>"});
    RemindClockInfo::remove("1");
    const auto entries = RemindClockInfo::entries();
    ASSERT_EQ(entries.size(), 1);
    EXPECT_EQ(entries[0].obj_id + entries[0].prj_type_name, "2<A&B>");
}

TEST_F(CompanyPlan, APreSaleIsBoughtAsOne)
{
    openList();
    tap("预售投资");
    askToInvest("1000");
    enterPayPassword();
    EXPECT_EQ(lastSent("Invest/pbuyN")["is_pre_buy"], "1");
    EXPECT_TRUE(topScreen<InvestSuccessVC>());
}

TEST_F(CompanyPlan, OpensADetailAndTheInvitationAndReloadsOnReturn)
{
    tap(openList()->cellAt({0, 0}));
    EXPECT_EQ(lastSent("Invest/pdetail")["prj_id"], companyProjectId);
    tap("返回");
    tap("邀请好友");
    EXPECT_FALSE(sent("Share/getInvite").isEmpty());
    // Data that is a string and not an object must be read as a list without projects.
    service().script("Invest/plist", Fault::answer(Reply::ok("")));
    tap("返回");
    EXPECT_TRUE(sees("项目定制中"));
    // Coming back reloads the projects but not the totals.
    EXPECT_EQ(sent("CompanySalary/getTotal").size(), 1);
}
