/*
 * Shows the signed-in user's balance, ledger and recharges. The lists start from entriesOf, which
 * filters the ledger by kind; the entries are turned into JSON, and pageOf cuts out the page that
 * the request asks for. Nothing here changes the ledger: even the failed recharge exists only in
 * the answers.
 */
#include "sandbox/Paging.h"
#include "sandbox/Router.h"

namespace sandbox {
namespace {

/// Newest first; of every kind for 0.
QList<LedgerEntry> entriesOf(const Call& call, int kind)
{
    QList<LedgerEntry> entries = call.world.ledgerOf(call.user());
    entries.removeIf([kind](const LedgerEntry& entry) { return kind != 0 && entry.kind != kind; });
    return entries;
}

// toJson makes a JSON value of each row; rows that are JSON already are passed with std::identity.
template <class Rows, class ToJson>
QJsonObject pageOf(const Call& call, const Rows& rows, ToJson toJson)
{
    const Page page(call.request, rows.size());
    return {{"data", page.slice(rows, toJson)}, {"totalPages", page.last()}};
}

QJsonObject flowJson(const LedgerEntry& entry)
{
    // The sign of the amount moves into show_type: -500 yuan is sent as 500 with "2", and an
    // incoming 500 yuan as 500 with "1".
    return {{"record_no", entry.id},
            {"status", QString::number(entry.kind)},
            {"ctime", timeText(entry.time)},
            {"money_change", grouped(std::abs(entry.amount))},
            {"show_type", entry.amount < 0 ? "2" : "1"},
            {"amount", grouped(entry.balanceAfter)},
            {"remark", entry.remark}};
}

Reply flows(Call& call)
{
    // A missing or unreadable status becomes 0 and therefore lists every kind.
    return Reply::ok(QJsonObject{{"list", pageOf(call, entriesOf(call, call.request["status"].toInt()), flowJson)}});
}

/// The ledger's recharges, and for the demo investor a very first attempt that failed.
QList<QJsonObject> rechargesOf(const Call& call)
{
    QList<QJsonObject> recharges;
    for (const LedgerEntry& entry : entriesOf(call, LedgerEntry::Recharge)) {
        // value(0) gives a default card to a user who has none, where first() would need one to
        // exist. The ticket number is the date without its hyphens followed by the entry's id.
        QJsonObject recharge{{"id", entry.id},
                             {"status", "2"},
                             {"ctime", timeText(entry.time)},
                             {"verifytime", timeText(entry.time)},
                             {"amount", grouped(entry.amount)},
                             {"real_amount", grouped(entry.amount)},
                             {"channel", "lianlian"},
                             {"bank_name", call.user().cards.value(0).bankName},
                             {"ticket_no", dateText(entry.time).remove('-') + entry.id},
                             {"bak", entry.remark},
                             {"deal_bak", "充值成功"}};
        recharges << recharge;
    }
    // The list is newest first, so the copy is taken from the oldest recharge and, being appended,
    // stays the very last. It keeps that recharge's time and amount but gets its own id, status
    // and reason.
    if (call.user().mobile == demoMobile && recharges.size() > 1) {
        QJsonObject attempt = recharges.last();
        attempt["id"] = "1";
        attempt["status"] = "3";
        attempt["deal_bak"] = "银行卡余额不足";
        recharges << attempt;
    }
    return recharges;
}

Reply rechargeDetail(Call& call)
{
    // Searches the same list that the overview shows, so the failed attempt can be opened too, and
    // ids of other users' recharges are not found.
    for (const QJsonObject& recharge : rechargesOf(call)) {
        if (recharge["id"] == call.need("id"))
            return Reply::ok(recharge);
    }
    throw Refusal{"充值记录不存在"};
}

const Paths paths([](Router& router) {
    router.get("PayAccount/getMyRecordList", Access::SignedIn, flows);
    router.get("PayAccount/getUserRechargeRecord", Access::SignedIn,
               [](Call& call) { return Reply::ok(pageOf(call, rechargesOf(call), std::identity())); });
    router.get("PayAccount/getUserRechargeDetail", Access::SignedIn, rechargeDetail);
    router.get("PayAccount/fundRecordIndex", Access::SignedIn, [](Call& call) {
        return Reply::ok(QJsonObject{{"user_fund_account", grouped(call.user().balance)}});
    });
});

} // namespace
} // namespace sandbox
