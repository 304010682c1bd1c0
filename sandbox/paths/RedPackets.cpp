/*
 * Shows the signed-in user's red packets as a list of movements, newest first, and explains the
 * terms of a single packet. packetsOf() collects the packets for both requests, so whatever the
 * list shows can also be looked up. A packet that has been spent appears twice, once for its
 * receipt and once for its spending.
 */
#include "sandbox/Paging.h"
#include "sandbox/Router.h"

namespace sandbox {
namespace {

const QString packetObjectType = "bonus";

struct Packet {
    Reward reward;
    /// Empty unless it has been spent.
    QString projectName;
    // Counts only when projectName is set; the archive fills it for unspent packets too.
    QDateTime spentAt;
};

/// The demo investor's packets of earlier years, which the rewards page no longer lists.
struct Archive {
    explicit Archive(World& world)
    {
        // Each step goes 25 days further back and lowers the id by one. Index 0 is 400 days old,
        // has the id "400100" and is worth 5 yuan; index 5 is 525 days old and worth 10. Indexes
        // 2, 5, 8 and 11 have no project and so count as unspent.
        for (int index = 0; index < 12; ++index) {
            const QDateTime time = world.now().addDays(-400 - 25 * index).addSecs(-2'111 * index);
            packets << Packet{.reward = {.id = QString::number(400'100 - index),
                                         .name = index % 2 ? "摇一摇红包" : "节日红包",
                                         .amount = (1 + index % 4) * 5_yuan,
                                         .threshold = 1'000_yuan,
                                         .receivedAt = time,
                                         .expiresAt = time.addDays(30)},
                              .projectName = index % 3 == 2 ? "" : QString("家电经销周转贷%1期").arg(24 - index),
                              .spentAt = time.addDays(3)};
        }
    }

    QList<Packet> packets;
};

QList<Packet> packetsOf(const Call& call)
{
    World& world = call.world;
    // This is a copy, so the rewards added below don't pile up in the archive from one request to
    // the next.
    QList<Packet> packets = call.user().mobile == demoMobile ? world.state<Archive>().packets : QList<Packet>();
    for (const Reward& reward : call.user().rewards) {
        if (reward.kind != Reward::RedPacket)
            continue;
        packets << Packet{reward};
        // A reward without an order keeps its project name empty, which marks it as unspent for
        // the other functions.
        if (const Order* order = world.findOrder(reward.orderId)) {
            packets.last().projectName = world.findProject(order->projectId)->name;
            packets.last().spentAt = order->time;
        }
    }
    return packets;
}

QJsonObject movementJson(const Packet& packet, bool isSpending, const QDateTime& now)
{
    const Reward& reward = packet.reward;
    const QDateTime time = isSpending ? packet.spentAt : reward.receivedAt;
    const QString type = isSpending ? "2" : "1";
    // A spent packet never expires, and an unspent one does so at the very moment of expiresAt.
    const bool isExpired = packet.projectName.isEmpty() && now >= reward.expiresAt;
    // The type closes the serial number, so that both movements of a packet differ even on the
    // same day: for the id "400100" it ends in "4001001" on receipt and in "4001002" on spending.
    return {{"type", type},
            {"status", isExpired ? "2" : "1"},
            {"amount", plain(reward.amount)},
            {"obj_id", reward.id},
            {"obj_type", packetObjectType},
            {"serial_no", dayOf(time).toString("yyyyMMdd") + reward.id + type},
            {"ctime", timeText(time)},
            {"fetch_time", dateText(reward.expiresAt)},
            {"memo", ""},
            {"ext",
             QJsonObject{{"bonus_type_name", reward.name},
                         {"prj_name", isSpending ? packet.projectName : ""},
                         {"rule_id", "1"}}}};
}

Reply movements(Call& call)
{
    QList<QJsonObject> rows;
    for (const Packet& packet : packetsOf(call)) {
        if (!packet.projectName.isEmpty())
            rows << movementJson(packet, true, call.world.now());
        rows << movementJson(packet, false, call.world.now());
    }
    // The times are compared as text, so timeText() has to write the largest unit first and at a
    // fixed width. The sort is stable: at equal times the spending, added first, stays above the
    // receipt.
    std::ranges::stable_sort(
        rows, [](const QJsonObject& a, const QJsonObject& b) { return a["ctime"].toString() > b["ctime"].toString(); });
    const Page page(call.request, rows.size());
    QJsonObject answer = page.json();
    answer["list"] = page.slice(rows, std::identity());
    return Reply::ok(answer);
}

Reply rules(Call& call)
{
    // Has to be sent, but its value isn't used; "obj_id" and "obj_type" choose the packet.
    call.need("rule_id");
    for (const Packet& packet : packetsOf(call)) {
        const Reward& reward = packet.reward;
        if (reward.id == call.need("obj_id") && call.need("obj_type") == packetObjectType) {
            return Reply::ok(QString("1. 单笔投资满%1元可抵扣%2元。\n2. 有效期至%3，过期作废。\n"
                                     "3. 每笔投资限用一个红包，不与满减券、加息券同用。\n4. 红包不能提现或转让。")
                                 .arg(brief(reward.threshold), brief(reward.amount), dateText(reward.expiresAt)));
        }
    }
    throw Refusal{"红包不存在"};
}

const Paths paths([](Router& router) {
    router.get("MyBonus/getMyBonusList", Access::SignedIn, movements);
    router.get("MyBonus/getBonusRule", Access::SignedIn, rules);
});

} // namespace
} // namespace sandbox
