/*
 * Takes an investment from the first check to the receipt, with what surrounds it: the largest
 * possible amount, reminders and the red packet that an order can win. preBuyCheck and buy both go
 * through checkedPurchase, so a quote reserves nothing and everything is checked again when the
 * user pays. Both also calculate through Purchase, which makes the quoted and the charged figures
 * agree for the same reward. After its checks, buy posts to the ledger, adds the order, ties the
 * reward to it and ends the user's time as a newcomer.
 */
#include "sandbox/Answers.h"
#include "sandbox/Checks.h"

namespace sandbox {
namespace {

/// An investment that has passed every check but the pay password's.
struct Purchase {
    // User and project are references, so buy can change the user even through a const Purchase.
    User& user;
    Project& project;
    Fen amount;
    bool isPreSale;

    // A null reward means none in these three. A reduction of 50 on 10000 yuan lowers the price to
    // 9950, but interest still runs on the full 10000. A reward's rate is added to the project's
    // yearly rate.
    Fen price(const Reward* reward) const { return amount - (reward ? reward->amount : 0); }
    Rate rate(const Reward* reward) const { return project.yearRate() + (reward ? reward->rate : 0); }
    Fen interest(const Reward* reward) const { return project.term.interestOn(amount, rate(reward)); }
};

void checkAmount(const Project& project, Fen amount)
{
    // Both upper limits come before the shortcut for the remainder, so taking all that is left
    // still cannot exceed the maximum. A maximum of 0 means that there is none.
    if (amount > project.remaining())
        throw Refusal{QString("投资金额不能超过剩余可投金额%1元").arg(grouped(project.remaining()))};
    if (project.maximum > 0 && amount > project.maximum)
        throw Refusal{QString("投资金额不能高于%1元").arg(brief(project.maximum))};
    // Whoever takes all that is left may do so whatever it is.
    if (amount == project.remaining())
        return;
    if (amount < project.minimum)
        throw Refusal{QString("投资金额不能低于%1元").arg(brief(project.minimum))};
    // Steps count from the minimum, not from zero. With a minimum of 1000 and a step of 500, 2500
    // passes because 1500 is three steps, and 2300 fails. The test before has made sure that the
    // difference is not negative.
    if ((amount - project.minimum) % project.step != 0)
        throw Refusal{QString("投资金额须按%1元递增").arg(brief(project.step))};
}

Purchase checkedPurchase(const Call& call, const QString& projectField)
{
    User& user = call.user();
    Project& project = needProject(call, projectField);
    const Fen amount = needAmount(call, "money");
    checkVerified(user);
    checkHasPayPassword(user);

    const Status status = project.statusAt(call.world.now());
    // A waiting project can be bought only if it is marked for pre-sale and the request asks for
    // that; otherwise it is refused as not yet open.
    const bool isPreSale = status == Status::Waiting && project.isPreSale && call.request["is_pre_buy"] == "1";
    if (status != Status::Open && !isPreSale)
        throw Refusal{status == Status::Waiting ? "该项目尚未开标" : "该项目已结束募集"};
    if (project.isRestricted || (project.family == Family::CompanyPlan && !user.isCompanyMember))
        throw Refusal{"该项目仅对特定用户开放"};
    if (project.isForNewcomers && !user.isNewcomer)
        throw Refusal{"该项目仅限新手投资"};
    checkAmount(project, amount);
    // The balance must cover the full amount, since no reward has been chosen at this point: 980
    // yuan do not suffice for 1000, even with a reduction of 50.
    if (amount > user.balance)
        throw Refusal{"可用余额不足"};
    return {user, project, amount, isPreSale};
}

/// The rewards of one kind that serve the purchase, the most valuable first.
QList<Reward*> usableRewards(const Call& call, const Purchase& purchase, Reward::Kind kind)
{
    QList<Reward*> found;
    for (Reward& reward : purchase.user.rewards) {
        // Besides reaching the threshold, the amount must exceed the reward's own, which keeps the
        // price above zero.
        if (reward.kind == kind && reward.isUsable(call.world.now()) && purchase.amount >= reward.threshold
            && purchase.amount > reward.amount)
            found << &reward;
    }
    // One sort key serves all kinds, the sum of amount and rate. The sort is stable, so equal
    // rewards keep the order they have in the user's list.
    std::ranges::stable_sort(found, std::greater(), [](const Reward* reward) { return reward->amount + reward->rate; });
    return found;
}

QJsonObject figures(const Purchase& purchase, const Reward* reward)
{
    // reward_type is the number of the reward's kind, which chosenReward turns back into a kind
    // when the app sends it with the purchase.
    QJsonObject object{{"reward_type", QString::number(reward ? reward->kind : 0)},
                       {"remain_money", grouped(purchase.price(reward))},
                       {"total_rate", percent(purchase.rate(reward)) + '%'},
                       {"benxi", grouped(purchase.amount + purchase.interest(reward))}};
    if (!reward)
        return object;
    // What the reward is worth in money: its own amount plus the interest that it adds. A
    // reduction of 50 gives 50, and a coupon that lifts the interest from 100 to 120 yuan gives
    // 20.
    object["amount"] = brief(reward->amount + purchase.interest(reward) - purchase.interest(nullptr));
    object["reward_name"] = reward->name;
    // Reductions and coupons carry their ids under different field names. A red packet gets none,
    // because chosenReward takes a packet without looking at an id.
    if (reward->kind == Reward::Reduction) {
        object["reward_id"] = reward->id;
        object["expire_time"] = dateText(reward->expiresAt);
    } else if (reward->kind == Reward::RateCoupon) {
        object["id"] = reward->id;
        object["rate"] = percent(reward->rate);
        object["expire_date"] = dateText(reward->expiresAt);
    }
    return object;
}

/// Preselects the red packet, or else the reduction; a rate coupon is left to the user.
QJsonObject rewardOffer(const Call& call, const Purchase& purchase)
{
    QJsonObject offer{{"reward_type", "0"}, {"reward_id", ""}, {"no_use", figures(purchase, nullptr)}};
    // value(0) is null for an empty list, so a kind without a usable reward leaves its field out.
    if (const Reward* reduction = usableRewards(call, purchase, Reward::Reduction).value(0)) {
        offer["manjian_ticket"] = figures(purchase, reduction);
        offer["reward_type"] = "2";
        offer["reward_id"] = reduction->id;
    }
    // Comes after the reduction so that it overwrites the preselection; both offers stay in the
    // answer. The id is emptied because a packet is chosen by its type alone.
    if (const Reward* packet = usableRewards(call, purchase, Reward::RedPacket).value(0)) {
        offer["hongbao"] = figures(purchase, packet);
        offer["reward_type"] = "1";
        offer["reward_id"] = "";
    }
    QJsonArray coupons;
    for (const Reward* coupon : usableRewards(call, purchase, Reward::RateCoupon))
        coupons << figures(purchase, coupon);
    offer["jiaxi"] = QJsonObject{{"list", coupons}};
    return offer;
}

Reward* chosenReward(const Call& call, const Purchase& purchase)
{
    const QString type = call.request["reward_type"];
    if (type.isEmpty() || type == "0")
        return nullptr;
    // Only these three values are converted to a kind. The reward is looked up again among those
    // usable now, so one that has expired since the quote is refused. For a red packet the most
    // valuable is taken, while the other kinds need a matching id.
    if (type == "1" || type == "2" || type == "3") {
        for (Reward* reward : usableRewards(call, purchase, Reward::Kind(type.toInt()))) {
            if (reward->kind == Reward::RedPacket || reward->id == call.request["reward_id"])
                return reward;
        }
    }
    throw Refusal{"所选奖励不可用"};
}

Reply largestAmount(Call& call)
{
    const Project& project = needProject(call);
    const Fen balance = call.user().balance;
    // If less than the minimum is left, the remainder is enough, in line with the exception that
    // checkAmount makes for it.
    if (balance < std::min(project.minimum, project.remaining()))
        throw Refusal{"可用余额不足"};
    // Takes the lowest of balance, remainder and maximum, with the balance standing in for a
    // maximum that is not set. It is then rounded down to a whole step unless it takes all that is
    // left. A balance of 5300, a minimum of 1000 and a step of 500 give 5300 - 4300 % 500 = 5000.
    Fen amount = std::min({balance, project.remaining(), project.maximum > 0 ? project.maximum : balance});
    if (amount != project.remaining())
        amount -= (amount - project.minimum) % project.step;
    return Reply::ok(brief(amount));
}

Reply preBuyCheck(Call& call)
{
    const Purchase purchase = checkedPurchase(call, "prjid");
    const Project& project = purchase.project;
    // These figures leave rewards out; what each usable reward would change is quoted in
    // reward_info.
    return Reply::ok(QJsonObject{{"benxi", grouped(purchase.amount + purchase.interest(nullptr))},
                                 {"income", grouped(purchase.interest(nullptr))},
                                 {"usemoney", grouped(purchase.amount)},
                                 {"is_float", flag(project.isFloating)},
                                 {"bid_status", QString::number(int(project.statusAt(call.world.now())))},
                                 {"is_pre_sale", project.isPreSale},
                                 {"is_tips", false},
                                 {"protocol_id", QString::number(loanAgreementId)},
                                 {"protocol_name", "借款协议"},
                                 {"reward_info", rewardOffer(call, purchase)}});
}

QJsonObject receipt(World& world, const Project& project, const Order& order)
{
    // Relies on the plan having at least one instalment, since its first and last dates are read.
    // buy calls this after adding the order.
    const QList<Instalment> plan = world.planOf(order);
    return {{"order_id", order.id},
            {"money", grouped(order.amount)},
            {"prj_name", project.name},
            {"prj_type_display", project.typeName()},
            {"repay_way", project.repayWayText()},
            {"remaining_amount", grouped(project.remaining())},
            {"is_pre_sale", order.isPreSale},
            {"date_incoming", dateText(order.interestStart())},
            {"date_first_repayment", dateText(plan.first().date)},
            {"last_repay_date", dateText(plan.last().date)},
            {"can_shake", world.offers.shake},
            {"if_open", world.offers.activityPage},
            {"open_url", "/#/activity/1"},
            {"open_url_title", "投资加息季"},
            {"status", flag(world.offers.gift)},
            {"bonustitle", "送你一个Corvenna红包"},
            {"sharecontent", "我刚在Corvenna完成了一笔投资，分你一个红包，快来领取吧！"},
            {"shareurl", world.webUrl + "/#/newbie"},
            {"sharelogoico", pictureAddress(world, "share.png")},
            {"sharelogoimg", pictureAddress(world, "gift.png")}};
}

/// A repeated request buys again: it is up to the app never to send one.
Reply buy(Call& call)
{
    World& world = call.world;
    const Purchase purchase = checkedPurchase(call, "prj_id");
    User& user = purchase.user;
    checkPayPassword(user, call.password("paypwd"));
    Reward* reward = chosenReward(call, purchase);

    // The request's checks are all done by now, so a refused purchase leaves ledger, orders and
    // rewards untouched. The amount is negative because money leaves the balance: 10000 yuan with
    // a reduction of 50 are posted as -9950.
    world.post(user, LedgerEntry::Investment, -purchase.price(reward), "投资" + purchase.project.name);
    // The order keeps both sums, the amount invested and the price paid, along with the rate
    // including the coupon's share.
    const Order& order = world.addOrder({.projectId = purchase.project.id,
                                         .uid = user.uid,
                                         .bidder = masked(user.mobile, 3, 4),
                                         .amount = purchase.amount,
                                         .paid = purchase.price(reward),
                                         .rate = purchase.rate(reward),
                                         .time = world.now(),
                                         .rewardId = reward ? reward->id : QString(),
                                         .isPreSale = purchase.isPreSale});
    // The reward can be tied to the order only now that the order has its id.
    if (reward)
        reward->orderId = order.id;
    // From now on checkedPurchase refuses projects for newcomers to this user.
    user.isNewcomer = false;
    return Reply::ok(receipt(world, purchase.project, order), "投资成功");
}

Reply toggleReminder(Call& call)
{
    User& user = call.user();
    const Project& project = needProject(call);
    const QString minutes = call.request["remind_minute"];
    // An empty value removes the reminder and is accepted whatever the project's status, because
    // this case comes before the test for Waiting.
    if (minutes.isEmpty())
        user.reminders.remove(project.id);
    else if (minutes != "1" && minutes != "3" && minutes != "5")
        throw Refusal{"提醒时间不正确"};
    else if (project.statusAt(call.world.now()) != Status::Waiting)
        throw Refusal{"该项目已开标"};
    else
        user.reminders[project.id] = minutes.toInt();

    QJsonObject answer = reminderJson(&user, project);
    answer["start_bid_time_diff"] = QString::number(secondsUntil(project.opensAt, call.world.now()));
    return Reply::ok(answer);
}

QString redPacketAddress(const World& world, const Order& order)
{
    return world.webUrl + "/redPacket?id=" + order.wonRewardId;
}

/// An order wins one red packet; asking again names the same one.
Reply shake(Call& call)
{
    Order& order = needOrder(call);
    if (order.wonRewardId.isEmpty()) {
        const Reward packet{.kind = Reward::RedPacket, .name = "摇一摇红包", .amount = 8_yuan, .threshold = 1'000_yuan};
        // The reward's id stays on the order, which is how a later request finds that the packet
        // has already been won and skips both the grant and the unread entry.
        order.wonRewardId = call.world.grant(call.user(), packet, 30).id;
        call.user().unread << Unread{"account.awards.bonus", order.wonRewardId};
    }
    return Reply::ok(QJsonObject{{"url", redPacketAddress(call.world, order)}});
}

Reply shareRedPacket(Call& call)
{
    const Order& order = needOrder(call, "id");
    // Grants nothing itself: shake must have won a packet for this order first.
    if (order.wonRewardId.isEmpty())
        throw Refusal{"该订单还没有红包"};
    return Reply::ok(QJsonObject{{"title", "我在Corvenna摇到了红包"},
                                 {"content", "投资就能摇红包，你也来试试手气吧！"},
                                 {"desc", "Corvenna摇一摇红包"},
                                 {"qrcode", pictureAddress(call.world, "share.png")},
                                 {"url", redPacketAddress(call.world, order)}});
}

Reply investCount(Call& call)
{
    return Reply::ok(QString::number(call.world.ordersOf(call.user()).size()));
}

const Paths paths([](Router& router) {
    router.get("Invest/getMaxInvestMoney", Access::SignedIn, largestAmount);
    router.post("Invest/pbuyCheck", Access::SignedIn, preBuyCheck);
    router.post("Invest/pbuyN", Access::SignedIn, buy);
    router.post("Invest/toggle_remind", Access::SignedIn, toggleReminder);
    router.post("Shake/getSharkBonusNum", Access::SignedIn, shake);
    router.post("Share/shareSharkBonus", Access::SignedIn, shareRedPacket);
    router.get("AppStats/getInvestCount", Access::SignedIn, investCount);
});

} // namespace
} // namespace sandbox
