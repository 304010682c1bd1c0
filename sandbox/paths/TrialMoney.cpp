/*
 * Keeps a purse of trial money grants for each user, reports what is held, pending and
 * extractable, and pays finished yields into the ledger. A purse is opened by the first request
 * that needs it and then stays in the world's state. Nothing happens when a term ends: each
 * request compares the grants with the world's clock, and the only figure that changes is the sum
 * already extracted.
 */
#include "sandbox/Paging.h"
#include "sandbox/Router.h"

namespace sandbox {
namespace {

constexpr Term trialTerm{5, Term::Days};
constexpr Rate trialRate = 800;

/// Trial money is invested as it arrives, and its earnings can be extracted when the term is over.
struct Grant {
    QString source;
    Fen amount = 0;
    QDateTime time;
    /// It was never claimed, and has earned nothing.
    bool isExpired = false;

    // The time of day is kept: a grant from the 1st at 10:00 ends on the 6th at 10:00, and at that
    // very moment no longer counts as running.
    QDateTime end() const { return time.addDays(trialTerm.count); }
    bool isRunning(const QDateTime& now) const { return !isExpired && now < end(); }
    // The zero lets totalsOf() treat expired grants like finished ones without adding anything.
    Fen yield() const { return isExpired ? 0 : trialTerm.interestOn(amount, trialRate); }
};

struct Purse {
    /// Newest first.
    QList<Grant> grants;
    // The sum of all payouts so far. Grants are not marked as paid, so this alone keeps a yield
    // from being paid twice.
    Fen extracted = 0;
};

Purse openPurse(World& world, const User& user)
{
    Purse purse;
    // Dated when the purse is opened, which makes it the newest grant, so it goes in first.
    if (user.welcomeTrialMoney > 0)
        purse.grants << Grant{"注册赠送", user.welcomeTrialMoney, world.now()};
    if (user.mobile == demoMobile) {
        const QStringList sources = {"邀请好友", "会员回馈", "节日活动", "每月签到"};
        // Each grant is 14 days and some minutes older than the one before, which keeps the newest
        // first. Index 0 is 5,000 yuan from 2 days ago and still running; index 1 is 4,000 yuan
        // from 16 days ago and over. Indexes 2, 9 and 16 are expired.
        for (int index = 0; index < 23; ++index) {
            purse.grants << Grant{sources[index % sources.size()], (5 - index % 5) * 1'000_yuan,
                                  world.now().addDays(-2 - 14 * index).addSecs(-1'733 * index), index % 7 == 2};
        }
    }
    return purse;
}

Purse& purseOf(const Call& call)
{
    auto& purses = call.world.state<std::map<QString, Purse>>();
    const User& user = call.user();
    // Opening the purse again would move the welcome grant's date and forget what was extracted.
    if (!purses.contains(user.uid))
        purses[user.uid] = openPurse(call.world, user);
    return purses[user.uid];
}

struct Totals {
    Fen held = 0;
    Fen pending = 0;
    Fen extractable = 0;
};

Totals totalsOf(const Call& call)
{
    const Purse& purse = purseOf(call);
    // Starts below zero by what was paid out. With finished yields of 3 and 1 yuan and 3
    // extracted, the sum is -3 + 3 + 1 = 1.
    Totals totals{.extractable = -purse.extracted};
    for (const Grant& grant : purse.grants) {
        if (grant.isRunning(call.world.now())) {
            totals.held += grant.amount;
            totals.pending += grant.yield();
        } else {
            totals.extractable += grant.yield();
        }
    }
    return totals;
}

Reply summary(Call& call)
{
    if (purseOf(call).grants.isEmpty())
        return Reply::ok();
    const Totals totals = totalsOf(call);
    return Reply::ok(QJsonObject{{"bonus_stay_total", plain(totals.extractable)},
                                 {"myTyj", plain(totals.held)},
                                 {"myYield", plain(totals.pending)}});
}

Reply acquisitions(Call& call)
{
    const QList<Grant>& grants = purseOf(call).grants;
    const Page page(call.request, grants.size());
    QJsonObject answer = page.json();
    answer["list"] = page.slice(grants, [&](const Grant& grant) {
        // Also picks the text in "info", one place lower in its list: state 3 takes index 2.
        const int state = grant.isExpired ? 3 : grant.isRunning(call.world.now()) ? 1 : 2;
        return QJsonObject{{"source", grant.source},
                           {"ctime", timeText(grant.time)},
                           {"money", plain(grant.amount)},
                           {"mstatus", QString::number(state)},
                           {"info", QStringList{"使用中", "已使用", "已过期"}[state - 1]},
                           {"tyj_time_limit", trialTerm.text()},
                           {"tyj_expire_time", dateText(grant.end())}};
    });
    return Reply::ok(answer);
}

Reply uses(Call& call)
{
    // A copy, since removeIf() would otherwise delete the expired grants from the purse itself.
    QList<Grant> grants = purseOf(call).grants;
    grants.removeIf([](const Grant& grant) { return grant.isExpired; });
    const Page page(call.request, grants.size());
    QJsonObject answer = page.json();
    // Covers the whole purse, not just the page shown.
    answer["sum_yield"] = plain(totalsOf(call).pending);
    answer["list"] = page.slice(grants, [&](const Grant& grant) {
        const bool isRunning = grant.isRunning(call.world.now());
        return QJsonObject{{"prj_name", dayOf(grant.time).toString("yyMMdd") + "期"},
                           {"ctime", dateText(grant.time)},
                           {"money", plain(grant.amount)},
                           {"muji_day", trialTerm.text()},
                           {"year_rate", percent(trialRate) + '%'},
                           {"yield", plain(grant.yield())},
                           {"status", isRunning ? "1" : "2"},
                           {"info", isRunning ? dateText(grant.end()) + "可提取" : "收益已发放"}};
    });
    return Reply::ok(answer);
}

Reply extract(Call& call)
{
    const Fen amount = totalsOf(call).extractable;
    if (amount <= 0)
        throw Refusal{"暂无可提取的收益"};
    call.world.post(call.user(), LedgerEntry::Bonus, amount, "体验金收益");
    // Must go up by exactly the amount posted. A second request then finds nothing extractable and
    // is refused.
    purseOf(call).extracted += amount;
    return Reply::ok(QJsonObject{{"id", openProjectId}, {"money", plain(amount)}});
}

const Paths paths([](Router& router) {
    router.get("MyTyjBonus/myTyjBonus", Access::SignedIn, summary);
    router.get("MyTyjBonus/getMyBonusList", Access::SignedIn, acquisitions);
    router.get("MyTyjBonus/getMyTyjBonusRecord", Access::SignedIn, uses);
    router.get("MyTyjBonus/ReceiveBonus", Access::SignedIn, extract);
});

} // namespace
} // namespace sandbox
