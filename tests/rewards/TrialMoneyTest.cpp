/*
 * Drives the two screens for trial money, which share the summary, the acquisition list and the
 * extraction request, and checks their row cells on a bare stage. Answers are scripted before the
 * tap, wheel or push that asks for them; without a script the sandbox's own world answers, so
 * tests change that world or its clock first. Results are read back from the visible texts, the
 * pagers and the log of sent requests.
 */
#include "support/AppTest.h"

#include "rewards/gold/FinancialGoldVC.h"
#include "rewards/trial/ExperienceGetRecordTableViewCell.h"
#include "rewards/trial/ExperienceGoldVC.h"
#include "rewards/trial/InvestmentTableViewCell.h"
#include "support/WebSteps.h"

using namespace sandbox;
using TrialMoney = AppTest;
using FinancialGold = AppTest;

namespace {

const QString summary = "MyTyjBonus/myTyjBonus";
const QString acquisitions = "MyTyjBonus/getMyBonusList";
const QString uses = "MyTyjBonus/getMyTyjBonusRecord";
const QString extraction = "MyTyjBonus/ReceiveBonus";

void answer(const QString& action, const QJsonValue& data)
{
    service().script(action, Fault::answer(Reply::ok(data)));
}

// Null when the view with this text is no Label, so callers pass a text which the row has just
// been given.
Label* label(const QString& text)
{
    return dynamic_cast<Label*>(findView(text));
}

} // namespace

TEST_F(TrialMoney, TheSummaryDecidesWhetherEarningsCanBeExtracted)
{
    signIn();
    // The type of the amount counts as well as its value: the string "0.00" disables the button,
    // while the number 0 is shown as "0 元" and leaves it enabled. An empty string and null both
    // give the hint that there is no trial money.
    const std::tuple<QJsonValue, QString, bool> cases[] = {
        {"12.50", "12.50 元", true},
        {"0.00", "0.00 元", false},
        {0, "0 元", true},
        {"", "您还未获取到体验金", false},
        {QJsonValue::Null, "您还未获取到体验金", false},
    };
    for (const auto& [amount, text, canExtract] : cases) {
        answer(summary, QJsonObject{{"bonus_stay_total", amount}});
        pushScreen(new ExperienceGoldVC);
        EXPECT_TRUE(visibleTexts().contains(text)) << text;
        EXPECT_EQ(findView("立即提取到账户")->isEnabled(), canExtract) << text;
        tap("返回");
    }
    EXPECT_EQ(sent(acquisitions).size(), std::ssize(cases));
}

TEST_F(TrialMoney, ARefusedExtractionKeepsTheAmountAndAnyAcceptedOneZeroesIt)
{
    signIn();
    pushScreen(new ExperienceGoldVC);
    service().script(extraction, Fault::answer(Reply::refused("请先完成实名认证")));
    tap("立即提取到账户");
    EXPECT_TRUE(sees("请先完成实名认证"));
    tap("确定");
    EXPECT_FALSE(visibleTexts().contains("0.00 元"));

    // The accepted answer is an empty list and carries no amount, yet the screen must show 0.00
    // and disable the button.
    answer(extraction, QJsonArray());
    tap("立即提取到账户");
    EXPECT_TRUE(sees("收益提取成功!"));
    tap("确认");
    EXPECT_TRUE(visibleTexts().contains("0.00 元"));
    EXPECT_FALSE(findView("立即提取到账户")->isEnabled());
}

TEST_F(TrialMoney, AFailedPageIsSilentAndAskedForAgain)
{
    signIn();
    pushScreen(new ExperienceGoldVC);
    auto* list = onScreen<ExperienceGoldView>()->acquireContentView;
    for (const Reply& reply : {Reply::refused("系统繁忙"), Reply::ok("")}) {
        service().script(acquisitions, Fault::answer(reply));
        wheel(list, 60);
        // A failed page doesn't count as loaded, so the second round asks for page 2 again.
        EXPECT_EQ(lastSent(acquisitions)["page"], "2");
        EXPECT_EQ(list->pager.size(), 10);
        EXPECT_FALSE(sees("系统繁忙"));
        // Moves away from the end, so that the next turn of the wheel can reach it and ask once
        // more.
        wheel(list, -5);
    }
    wheel(list, 10);
    EXPECT_EQ(list->pager.size(), 20);
}

TEST_F(TrialMoney, ANewUsersEarningsComeWithTheEndOfTheTerm)
{
    world().findUser(lowBalanceMobile)->welcomeTrialMoney = 8'888_yuan;
    signIn(lowBalanceMobile);
    pushScreen(new ExperienceGoldVC);
    EXPECT_FALSE(findView("立即提取到账户")->isEnabled());
    tap("返回");
    // The screen is opened anew after the five days because the amount comes with the summary.
    clock->stall(5 * 24h);
    pushScreen(new ExperienceGoldVC);
    EXPECT_TRUE(sees("已使用"));
    tap("立即提取到账户");
    EXPECT_GT(world().findUser(lowBalanceMobile)->balance, 59_yuan);
}

TEST_F(TrialMoney, AReusedRowShowsNothingOfItsLastRecord)
{
    View* page = stage();
    auto* card = page->add<ExperienceGetRecordTableViewCell>();
    card->pin().top().fillX().height(120);
    card->reloadViewData({.source = "注册", .money = "8888", .tyj_expire_time = "2026-05-01", .info = "使用中"});

    FinancialGoldInvestRecordModel use{
        .prj_name = "7期", .money = "500", .status = "1", .yield = "12.50", .info = "待发"};
    auto* row = page->add<InvestmentTableViewCell>();
    const qreal height = InvestmentTableViewCell::heightFor(use, "99.00");
    row->pin().below(card).fillX().height(height);
    row->reloadViewData(use, "99.00");
    // "12.50" takes the places 0 to 4, so the colour must end before 元 at place 5.
    EXPECT_EQ(label("12.50元  (待发)")->styledText().colorAt(4), Colors::orange);
    EXPECT_NE(label("12.50元  (待发)")->styledText().colorAt(5), Colors::orange);
    EXPECT_DOUBLE_EQ(InvestmentTableViewCell::heightFor(use, {}), height - 20);
    use.info = QString(60, u'长');
    EXPECT_GT(InvestmentTableViewCell::heightFor(use, {}), height);

    card->reloadViewData({.info = "已过期"});
    row->reloadViewData({}, {});
    for (const char* text : {"注册", "8888", "2026-05-01", "使用中", "7期", "500", "12.50", "99.00", "待收收益"})
        EXPECT_FALSE(sees(text)) << text;
}

TEST_F(FinancialGold, EarningsAreExtractedOnce)
{
    signIn();
    auto* screen = open(new FinancialGoldVC);
    // Both taps of the pair may send one request between them, and the later tap is refused
    // without asking the service, hence the single extraction counted below.
    doubleTap("提取收益");
    EXPECT_TRUE(sees("收益提取成功!"));
    tap("确认");
    EXPECT_TRUE(visibleTexts().contains("0.0元"));
    EXPECT_TRUE(visibleTexts().contains("5000.00"));
    tap("提取收益");
    EXPECT_TRUE(sees("暂无可提取的收益"));
    EXPECT_EQ(sent(extraction).size(), 1);
    tap("确定");

    screen->customAlertSureBtnClickWithAlertTag(0);
    settle();
    EXPECT_EQ(lastSent("Invest/pdetail").fields.values().count(openProjectId), 1);
}

TEST_F(FinancialGold, WithoutASummaryOnlyTheListsAndRulesOpen)
{
    signIn();
    service().script(summary, Fault::answer(Reply::refused("系统繁忙")));
    pushScreen(new FinancialGoldVC);
    EXPECT_TRUE(sees("系统繁忙"));
    tap("确定");
    EXPECT_TRUE(sees("待收 0.0"));
    tap("提取收益");
    tap("可提取收益(元):");
    EXPECT_TRUE(topScreen<FinancialGoldVC>());
    EXPECT_TRUE(sent(extraction).isEmpty());

    tap("我的理财金(元):");
    EXPECT_TRUE(visibleTexts().contains("0.0"));
    tap("返回");
    tap("规则");
    EXPECT_TRUE(showsPage("tyjSqa"));
    EXPECT_EQ(inPage("location.hash"), "#/tyjSqa?device=1&deviceId=" + env().device.advertisingId);
    EXPECT_EQ(topScreen()->title(), "Corvenna");
}

TEST_F(FinancialGold, TheListsSkipNoPageAndEndAtTheLast)
{
    signIn();
    pushScreen(new FinancialGoldVC);
    // Opening a list asks for page 1. The first pull gets the scripted answer, which has a page
    // count but no rows, so page 2 is asked for twice. The acquisitions then go on to page 3 and
    // the uses end at 2; five pulls are more than either list needs, so a request past the end
    // would show.
    const std::tuple<QString, QString, QString, QStringList> cases[] = {
        {"我的理财金(元):", acquisitions, "已过期", {"1", "2", "2", "3"}},
        {"投资记录(元):", uses, "5天/年化8.00%", {"1", "2", "2"}},
    };
    for (const auto& [row, action, text, expectedPages] : cases) {
        tap(row);
        EXPECT_TRUE(sees(text));
        answer(action, QJsonObject{{"total_page", 3}});
        for (int pull = 0; pull < 5; ++pull)
            wheel(onScreen<SwipeLoadListView>(), 40);
        QStringList pages;
        // These lists send the page as "p", whereas the trial money screen sends "page" to the
        // same action.
        for (const Request& request : sent(action))
            pages << request["p"];
        EXPECT_EQ(pages, expectedPages);
        tap("返回");
    }
}
