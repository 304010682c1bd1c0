/*
 * Checks how a reward is chosen on the payment sheet and how the choice alters its figures. The
 * choice sits in a shared manager that outlives a sheet, so the tests read it there as well as on
 * screen and in the commit. A choice is a pair of kind and id, with "0" for no reward, "1" for the
 * red packet, "2" for a money-off ticket and "3" for a rate coupon.
 */
#include "invest/reward/ChooseRewardManager.h"
#include "support/Investing.h"

namespace {

using RewardChoosing = AppTest;

RewardChoice chosen()
{
    return ChooseRewardManager::shareChooseManager().fetchReward().choice();
}

qsizetype marks()
{
    return std::ranges::count(viewsOnScreen(), QString("已选择"), &View::accessibleName);
}

void editOffer(std::function<void(QJsonObject& offer)> edit)
{
    // Edits the real answer of the check before an investment. toObject returns copies, so the
    // changed offer must be put back into data and data back into the envelope, or the edit would
    // be lost.
    service().script("Invest/pbuyCheck", Fault::edited([edit](QJsonObject& envelope) {
                         QJsonObject data = envelope["data"].toObject();
                         QJsonObject offer = data["reward_info"].toObject();
                         edit(offer);
                         data["reward_info"] = offer;
                         envelope["data"] = data;
                     }));
}

} // namespace

TEST_F(RewardChoosing, OnlyAConfirmedTapChangesTheChoiceAndTheSheetsFigures)
{
    stageInvestBar();
    askToInvest("5000");
    const QList<sandbox::Reward> rewards = world().demoUser().rewards;
    QString line = "使用红包(元) : 20";
    const struct {
        QStringList taps;
        const char* line;
        const char* balance;
        RewardChoice choice;
    } cases[] = {{{"确定"}, "使用红包(元) : 20", "4,980.00", {"1", ""}},
                 {{"满5000减50", "返回"}, "使用红包(元) : 20", "4,980.00", {"1", ""}},
                 {{"1%加息券", "满5000减50", "确定"}, "使用满减券(元) : 50", "4,950.00", {"2", rewards[2].id}},
                 {{"满5000减50", "确定"}, "不使用奖励", "5,000.00", {"0", ""}},
                 {{"0.5%加息券", "确定"}, "使用加息券 0.5%加息券", "5,000.00", {"3", rewards[3].id}},
                 {{"使用红包20元", "确定"}, "使用红包(元) : 20", "4,980.00", {"1", ""}}};
    for (const auto& each : cases) {
        tap(line);
        for (const QString& name : each.taps)
            tap(name);
        line = each.line;
        EXPECT_TRUE(sees(line));
        EXPECT_TRUE(sees(QString("使用账户余额(元) : ") + each.balance));
        EXPECT_EQ(chosen(), each.choice) << each.line;
    }
}

TEST_F(RewardChoosing, CouponsOfTwoKindsWithOneIdAreToldApart)
{
    stageInvestBar();
    const QString id = world().demoUser().rewards[4].id;
    editOffer([id](QJsonObject& offer) {
        QJsonObject ticket = offer["manjian_ticket"].toObject();
        // Gives the ticket the id of a rate coupon. Comparing ids alone would then mark two
        // rewards as chosen, so the kind has to count too.
        ticket["reward_id"] = id;
        offer["manjian_ticket"] = ticket;
        offer["reward_type"] = 2;
        offer["reward_id"] = id;
    });
    askToInvest("5000");
    tap("使用满减券");
    EXPECT_EQ(marks(), 1);
    tap("1%加息券");
    EXPECT_EQ(marks(), 1);
    tap("确定");
    EXPECT_EQ(chosen(), RewardChoice({"3", id}));
}

TEST_F(RewardChoosing, WithoutAnOfferTheSheetShowsThePlainFiguresAndNoEarlierChoiceIsSent)
{
    stageInvestBar();
    askToInvest("5000");
    tap("关闭");
    // Empties the offer after a first sheet has left a choice in the shared manager; that choice
    // must not leak into this payment.
    editOffer([](QJsonObject& offer) { offer = {}; });
    askToInvest("1000");
    for (const char* text : {"使用账户余额(元) : 1,000.00", "预期年化利率: 8.50%", "回款本息: 1,021.25元"})
        EXPECT_TRUE(sees(text));
    EXPECT_FALSE(sees("使用红包"));
    enterPayPassword();
    EXPECT_EQ(lastSent("Invest/pbuyN")["reward_type"], "0");
    // 49,000 yuan in hundredths, so the full 1,000 was paid.
    EXPECT_EQ(world().demoUser().balance, 4'900'000);
}
