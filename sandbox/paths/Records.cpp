/*
 * Answers what signed-in investors ask about their own orders: how many there are in each status,
 * a sorted list, the repayment plan and the loan contract. Each order is wrapped in a Record,
 * which looks up the project, its present status and the plan once, and the figures shown are
 * derived from that. recordsOf() picks the orders of one project family for both the counts and
 * the list, and recordRow() turns a Record into a row. The contract can be reached by three
 * routes, which all end in contractOf().
 */
#include "sandbox/Answers.h"
#include "sandbox/Checks.h"
#include "sandbox/Paging.h"

namespace sandbox {
namespace {

constexpr auto contractPath = "/Index/Protocol/order";

/// An order with what the record list needs to know of it.
struct Record {
    // Members are initialised in the order of their declaration below, so project has to stay
    // declared before status, which reads through it. The order's project has to exist in the
    // world, since the pointer is used at once.
    Record(World& world, const Order& order)
        : order(&order)
        , project(world.findProject(order.projectId))
        , status(project->statusAt(world.now()))
        , plan(world.planOf(order))
    {
    }

    // A failed project is finished whatever has been repaid. Otherwise the count decides: 12 of 12
    // instalments is finished, 11 isn't.
    bool isFinished() const { return status == Status::Failed || order->repaidCount >= plan.size(); }
    /// The contract and the plan are drawn up once the project is fully funded.
    bool isDealt() const { return status == Status::Full || status == Status::Repaying || status == Status::Ended; }
    /// Of the next instalment, or of the last when all are paid.
    QDate repaymentDate() const { return plan.value(order->repaidCount, plan.last()).date; }
    // Uses the rate kept with the order, not the project's yearly rate.
    Fen interest() const { return project->term.interestOn(order->amount, order->rate); }

    // Both pointers borrow from the world, so a Record is meant to live no longer than the request
    // that made it.
    const Order* order;
    const Project* project;
    Status status;
    QList<Instalment> plan;
};

// "prj_type" has to be sent, and 0 asks for every family. A text that isn't a number also becomes
// 0 and so asks for them all.
QList<Record> recordsOf(const Call& call)
{
    const int family = call.need("prj_type").toInt();
    QList<Record> records;
    for (const Order* order : call.world.ordersOf(call.user())) {
        if (const Record record(call.world, *order); family == 0 || family == int(record.project->family))
            records << record;
    }
    return records;
}

Reply counts(Call& call)
{
    const QList<Record> records = recordsOf(call);
    const QMap<QString, Status> statuses{{"status_1", Status::Open},
                                         {"status_2", Status::Full},
                                         {"status_3", Status::Repaying},
                                         {"status_4", Status::Ended},
                                         {"status_5", Status::Waiting}};
    // The total covers every record, but Failed has no key of its own, so the others needn't add
    // up to it: three orders in repayment and a failed one give "4" here and "3" for "status_3".
    QJsonObject counts{{"status_0", QString::number(records.size())}};
    for (const QString& key : statuses.keys())
        counts[key] = QString::number(std::ranges::count(records, statuses[key], &Record::status));
    return Reply::ok(counts);
}

// Names the next date while instalments are outstanding and the last date once the project has
// ended. Everything else, such as an order fully repaid in a project still marked Repaying, falls
// back to the project's status text.
QString repaymentText(const Call& call, const Record& record)
{
    if (record.status == Status::Repaying && !record.isFinished())
        return "下个回款日 " + dateText(record.repaymentDate());
    if (record.status == Status::Ended)
        return dateText(record.repaymentDate()) + " 已回款";
    return record.project->statusText(call.world.now());
}

/// What one yuan of a floating-rate order is worth on a day.
QString netValue(const Order& order, QDate day)
{
    // The interest is simple, not compound, and grows by the day. A rate of 600 over 365 days
    // gives 1 + 219'000 / 3'650'000, shown as "1.0600". The decimal divisor matters: with a whole
    // number the fraction would be cut off.
    return QString::number(1 + order.rate * order.interestStart().daysTo(day) / 3'650'000.0, 'f', 4);
}

/// A bid placed before the project opened is shown with its reservation, and its loan contract from the start.
void addPreSale(QJsonObject& row, const Record& record)
{
    const Order& order = *record.order;
    // 1 while the project waits to open, 3 when it has failed, and 2 for everything in between and
    // after.
    const int outcome = record.status == Status::Waiting ? 1 : record.status == Status::Failed ? 3 : 2;
    // A whole percentage, rounded down: 1 of 3 instalments gives 33. The test for an empty plan
    // prevents a division by zero.
    const int repaid = record.plan.isEmpty() ? 0 : order.repaidCount * 100 / int(record.plan.size());
    row["is_pre_sale"] = "1";
    row["status"] = QString::number(outcome);
    row["ctime_show"] = dateText(order.time);
    row["buy_time_show"] = dateText(record.project->opensAt);
    row["money_show"] = grouped(order.amount);
    row["time_limit_show"] = record.project->term.text();
    // A failed project gives back the amount without interest.
    row["profit_show"] = outcome == 3 ? grouped(order.amount) : grouped(order.amount + record.interest());
    row["repay_percent"] = QString::number(repaid);
    row["pre_protocol"] = contractPath + ("?order_id=" + order.id);
}

QJsonObject recordRow(const Call& call, const Record& record)
{
    const Order& order = *record.order;
    const Project& project = *record.project;
    // The brackets are needed: they build a QString first, because two plain character pointers
    // can't be added.
    const QString contract = contractPath + ("?order_id=" + order.id);
    const QString incoming = record.status == Status::Failed ? "0" : grouped(order.amount + record.interest());
    // The contract address and the plan are offered only once isDealt() holds. A pre-sale order
    // gets its address earlier, under a separate key that addPreSale() adds.
    QJsonObject row{{"order_id", order.id},
                    {"prj_id", project.id},
                    {"prj_name", project.name},
                    {"prj_type_display", project.typeName()},
                    {"prj_series", QString::number(int(project.series))},
                    {"bid_status", QString::number(int(record.status))},
                    {"rate", percent(order.rate) + '%'},
                    {"reward_money_rate", project.rewardRate ? percent(project.rewardRate) : ""},
                    {"time_limit_view", project.term.text()},
                    {"repay_way_display", project.repayWayText()},
                    {"money", grouped(order.amount)},
                    {"incoming", incoming},
                    {"date_deal", timeText(order.time)},
                    {"date_next_repayment", repaymentText(call, record)},
                    {"icon_activity", flag(project.rewardRate > 0)},
                    {"is_have_contract", flag(record.isDealt())},
                    {"server_protocol", record.isDealt() ? contract : ""},
                    {"is_have_repayplan", flag(record.isDealt())},
                    {"is_float", project.isFloating},
                    {"is_disabled", project.isRestricted}};
    // The order knows only the id of its reward, so the name is looked up among the user's
    // rewards. Without a match the key stays out.
    for (const Reward& reward : call.user().rewards) {
        if (reward.id == order.rewardId)
            row["reward_type_tips"] = "已使用" + reward.name;
    }
    if (order.isPreSale)
        addPreSale(row, record);
    if (project.isFloating && record.status == Status::Repaying) {
        // No days have passed at the start of interest, so this is "1.0000"; the next line gives
        // the value as of today.
        row["worth_view"] = netValue(order, order.interestStart());
        row["last_worth_view"] = netValue(order, dayOf(call.world.now()));
    }
    return row;
}

/// 1 for "asc", -1 for "desc".
int needDirection(const Call& call, const QString& field)
{
    const QString direction = call.need(field);
    if (direction != "asc" && direction != "desc")
        throw Refusal{"排序方式不正确"};
    return direction == "asc" ? 1 : -1;
}

Reply list(Call& call)
{
    // Any value but "2" asks for the orders still running.
    const bool wantsFinished = call.need("type") == "2";
    QList<Record> records = recordsOf(call);
    records.removeIf([&](const Record& record) { return record.isFinished() != wantsFinished; });

    // The repayment date comes first, unless only the deal date has been turned round.
    const int byPayment = needDirection(call, "order_by_payment");
    const int byDeal = needDirection(call, "order_by_deal");
    // A descending order is made by negating the key, as the sort itself always ascends. With
    // payment "asc" and deal "desc", -1 is less than 1 and the deal date leads; in the other three
    // combinations the payment date does. The second part of the pair decides only when the first
    // is equal, and records equal in both keep the order they had.
    std::ranges::stable_sort(records, {}, [&](const Record& record) {
        const qint64 payment = byPayment * record.repaymentDate().toJulianDay();
        const qint64 deal = byDeal * record.order->time.toSecsSinceEpoch();
        return byDeal < byPayment ? std::pair(deal, payment) : std::pair(payment, deal);
    });

    const Page page(call.request, records.size());
    // Covers all of the user's holdings, whatever family, type or page was asked for.
    const Holdings holdings = call.world.holdingsOf(call.user());
    const QJsonObject totals{{"money_invest", grouped(holdings.principalDue)},
                             {"will_profit_view", grouped(holdings.interestDue)}};
    return Reply::ok(
        QJsonObject{{"list", page.slice(records, [&](const Record& record) { return recordRow(call, record); })},
                    {"my_invest_info", totals},
                    {"page", page.json()}});
}

Reply repaymentPlan(Call& call)
{
    const Record record(call.world, needOrder(call));
    QJsonArray periods;
    for (const QJsonValue value : periodsJson(record.plan, record.order->repaidCount)) {
        QJsonObject period = value.toObject();
        // Numbers the periods from 1 by their place in the list, replacing the label that
        // periodsJson() gave them.
        period["repay_periods"] = QString::number(periods.size() + 1);
        periods << period;
    }
    const Fen principal = record.order->amount;
    return Reply::ok(QJsonObject{{"list", periods},
                                 {"money", grouped(principal)},
                                 {"time_limit", record.project->term.text()},
                                 {"sum_pri_interest", grouped(principal + record.interest())},
                                 {"sum_principal", grouped(principal)},
                                 {"sum_yield", grouped(record.interest())}});
}

// The field's name is a parameter because the service calls send the order as "id" and the page
// link as "order_id".
QString contractOf(const Call& call, const QString& field)
{
    const Order& order = needOrder(call, field);
    return agreementPage(loanAgreementId, call.world.findProject(order.projectId), &order);
}

Reply contract(Call& call)
{
    return Reply::ok(QJsonObject{{"title", "借款协议"}, {"content", contractOf(call, "id")}});
}

Reply contractByReference(Call& call)
{
    // The three fields have to be present, but their values aren't used; the order is still found
    // by "id".
    for (const char* field : {"fun", "name", "type"})
        call.need(field);
    return contract(call);
}

const Paths paths([](Router& router) {
    router.get("FinancList/getCountsByStatus", Access::SignedIn, counts);
    router.get("FinancList/ilist", Access::SignedIn, list);
    router.get("FinancList/protocolView", Access::SignedIn, contract);
    router.get("FinancList/getProtocolView", Access::SignedIn, contractByReference);
    router.get("Invest/order_replay_plan", Access::SignedIn, repaymentPlan);
    // recordRow() and addPreSale() write links to this path with "order_id", so the name has to be
    // the same in all three places.
    router.page(contractPath, [](Call& call) { return Reply::html(contractOf(call, "order_id")); });
});

} // namespace
} // namespace sandbox
