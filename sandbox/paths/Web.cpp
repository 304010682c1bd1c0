/*
 * Serves the web pages, the data they show and the recharge form. The static pages come from
 * files, while account() gathers its data afresh from the world at each request. recharge()
 * collects all changes in a copy of the user and stores them only when every check has passed; a
 * token noted in the world's state makes a repeated form harmless. redPacket() goes from a
 * reward's id to the order that won it, then to the owner and the reward.
 */
#include "sandbox/Answers.h"
#include "sandbox/Banks.h"
#include "sandbox/Checks.h"

#include <QRegularExpression>
#include <QSet>

namespace sandbox {
namespace {

/// The forms that have been paid. A browser may send a request again by itself.
struct Recharges {
    QSet<QString> tokens;
};

// Names the card on the account page and also begins the remark of a recharge in the ledger.
QString cardText(const BankCard& card)
{
    return QString("%1(尾号%2)").arg(card.bankName, card.number.right(4));
}

QJsonArray rewardsJson(const World& world, const User& user)
{
    QJsonArray rewards;
    for (const Reward& reward : user.rewards) {
        const bool isUsable = reward.isUsable(world.now());
        // Prepending turns the order round, so the reward stored last is shown first. One that is
        // not usable counts as used if it has an order, otherwise as expired.
        rewards.prepend(QJsonObject{
            {"kind", reward.kind},
            {"name", reward.name},
            {"value", reward.kind == Reward::RateCoupon ? percent(reward.rate) + '%' : "¥" + brief(reward.amount)},
            {"threshold", brief(reward.threshold)},
            {"expires", dateText(reward.expiresAt)},
            {"isUsable", isUsable},
            {"state",
             isUsable                       ? "可使用"
                 : reward.orderId.isEmpty() ? "已过期"
                                            : "已使用"}});
    }
    return rewards;
}

/// All that the pages show about the signed-in user.
Reply account(Call& call)
{
    World& world = call.world;
    const User& user = call.user();
    QJsonArray ledger;
    for (const LedgerEntry& entry : world.ledgerOf(user)) {
        ledger << QJsonObject{{"kind", entry.kind},
                              {"amount", grouped(entry.amount)},
                              {"time", timeText(entry.time)},
                              {"remark", entry.remark}};
    }
    QJsonArray invited;
    // The link is stored only on the invited user, so all users are searched. Their numbers are
    // masked, as they are shown to someone else.
    for (const User& other : world.users) {
        if (other.invitedBy == user.uid) {
            invited << QJsonObject{{"mobile", masked(other.mobile, 3, 4)},
                                   {"hasInvested", !world.ordersOf(other).isEmpty()}};
        }
    }
    return Reply::ok(QJsonObject{{"balance", grouped(user.balance)},
                                 {"isVerified", user.isVerified()},
                                 {"card", user.cards.isEmpty() ? QString() : cardText(user.cards.first())},
                                 {"banks", data("banks")},
                                 {"rewards", rewardsJson(world, user)},
                                 {"ledger", ledger},
                                 {"invited", invited}});
}

QString matching(const Call& call, const QString& field, const QString& pattern, const QString& complaint)
{
    // Read without need(), so that an empty field ends in the field's own complaint: none of the
    // patterns used here matches empty text. Spaces around the value are dropped first.
    const QString text = call.request[field].trimmed();
    if (!QRegularExpression(QRegularExpression::anchoredPattern(pattern)).match(text).hasMatch())
        throw Refusal{complaint};
    return text;
}

/// The first recharge also verifies the user's name and binds the card.
Reply recharge(Call& call)
{
    // page() is given no method, so it has to be tested here.
    if (call.request.method != "POST")
        throw Refusal{"请求方式错误"};
    User& user = call.user();
    QSet<QString>& paid = call.world.state<Recharges>().tokens;
    // The uid in front keeps equal tokens of two users apart.
    const QString token = user.uid + ' ' + call.need("token");
    // A repeat gets the current balance like a success, but posts nothing. It comes before the
    // checks of the form, which the repeat need not pass again.
    if (paid.contains(token))
        return Reply::ok(QJsonObject{{"balance", grouped(user.balance)}});

    // Any check below may throw. Working on a copy means that, say, an amount over the limit does
    // not leave the user verified with a card bound but nothing recharged.
    User changed = user;
    if (!user.isVerified()) {
        changed.realName = matching(call, "realName", ".{2,20}", "请输入真实姓名");
        // A final x is stored as X, whichever was typed.
        changed.identityNo = matching(call, "identityNo", "[0-9]{17}[0-9Xx]", "请输入18位身份证号").toUpper();
    }
    if (user.cards.isEmpty()) {
        const QString code = call.need("bank");
        changed.cards << BankCard{code, bankName(code),
                                  matching(call, "cardNo", "[0-9]{16,19}", "请输入正确的银行卡号")};
    }
    // Asked before needAmount(), so that an empty field gets a message of its own.
    if (call.request["amount"].isEmpty())
        throw Refusal{"请输入充值金额"};
    const Fen amount = needAmount(call, "amount");
    // The first card decides, whether it was bound earlier or just above, so the list cannot be
    // empty here. An amount equal to the limit passes.
    const Fen limit = bankWith(changed.cards.first().bankCode)["limit"].toInt() * 1_yuan;
    if (amount > limit)
        throw Refusal{QString("该卡单笔限额%1元").arg(brief(limit))};

    // Writes back the whole copy, including its old balance, so it has to come before post(). The
    // remark below also relies on it, since a card bound just now is in the user only from here
    // on.
    user = changed;
    paid << token;
    call.world.post(user, LedgerEntry::Recharge, amount, cardText(user.cards.first()) + "快捷充值");
    return Reply::ok(QJsonObject{{"balance", grouped(user.balance)}});
}

/// The page is meant to be shared, so it needs no session and shows nothing of its owner.
Reply redPacket(Call& call)
{
    const QString id = call.request["id"];
    const auto order = std::ranges::find(call.world.orders, id, &Order::wonRewardId);
    // The end test comes first, as there is no order to read the uid from otherwise. If order,
    // owner or reward is not found, the 404 below answers.
    if (const User* user = order == call.world.orders.end() ? nullptr : call.world.findUser(order->uid)) {
        for (const Reward& reward : user->rewards) {
            if (reward.id == id) {
                return Reply::html(filledPage("redPacket",
                                              {{"amount", brief(reward.amount)},
                                               {"threshold", brief(reward.threshold)},
                                               {"expires", dateText(reward.expiresAt)}}));
            }
        }
    }
    return {.status = 404, .contentType = "text/plain", .body = "Not found"};
}

Handler serving(const QString& name, const QByteArray& type)
{
    // Captures by value, because the handler outlives the arguments. The file is fetched when a
    // request comes, not when the route is registered.
    return [=](Call&) { return Reply{.contentType = type + "; charset=utf-8", .body = file("web/" + name)}; };
}

// These routes state no access level. account() and recharge() get their user through call.user(),
// which redPacket() never calls.
const Paths paths([](Router& router) {
    router.page("/", serving("index.html", "text/html"));
    router.page("/about.html", serving("about.html", "text/html"));
    router.page("/site.css", serving("site.css", "text/css"));
    router.page("/site.js", serving("site.js", "text/javascript"));
    router.page("/pages.js", serving("pages.js", "text/javascript"));
    router.page("/redPacket", redPacket);
    router.page("/site/account", account);
    router.page("/site/recharge", recharge);
    // A command is for the app to catch. Where nothing does, "no content" leaves the page as it is.
    router.page("/app/*", [](Call&) { return Reply{.status = 204, .contentType = "text/plain"}; });
});

} // namespace
} // namespace sandbox
