/*
 * Lets a user place, change, cancel and look up appointments, which hold an amount, a lowest rate
 * and a number of days. They live in the world's shared Appointments state, while the orders made
 * for them are found in the world through the ids that each appointment keeps. Placing and
 * changing one first check the payer and then the terms, and apply turns down a second appointment
 * while one is active.
 */
#include "sandbox/Appointments.h"
#include "sandbox/Checks.h"
#include "sandbox/Paging.h"

namespace sandbox {
namespace {

constexpr auto product = "Ondrel";
// Rates count hundredths of a percent, so this is 12.00%.
constexpr Rate highestRate = 1'200;
constexpr std::array termsInDays = {30, 60, 90, 180, 365};

Appointments& appointments(const Call& call)
{
    return call.world.state<Appointments>();
}

// Searches only the signed-in user's appointments, so the id of somebody else's is answered as not
// existing. The result refers to the stored appointment, and modify and cancel write through it.
Appointment& needAppointment(const Call& call, const QString& field)
{
    const QString id = call.need(field);
    for (Appointment* appointment : appointments(call).of(call.user())) {
        if (appointment->id == id)
            return *appointment;
    }
    throw Refusal{"预约记录不存在"};
}

Appointment& needActive(const Call& call, const QString& field)
{
    Appointment& appointment = needAppointment(call, field);
    if (!appointment.isActive())
        throw Refusal{"该预约已结束"};
    return appointment;
}

/// The appointment with the amount, rate and term of the form.
Appointment withFormTerms(const Call& call, Appointment appointment)
{
    // The appointment came in by value and is filled in only after the last check, so a refusal
    // halfway leaves the stored one as it was. Fields that the form does not cover, such as the id
    // and the state, pass through unchanged.
    if (call.need("is_agree_agreement") != "1")
        throw Refusal{"请同意预约规则"};
    if (call.need("prj_type_a") != "1")
        throw Refusal{"请选择预约产品"};
    // A rate has two decimals, like an amount.
    const Fen rate = parseYuan(call.need("appoint_rate")).value_or(0);
    // Text that could not be parsed has become 0 and is refused here too. "7.50" is read as 750
    // and passes, "12.00" is the highest accepted, and "12.01" gives 1201 and fails.
    if (rate <= 0 || rate > highestRate)
        throw Refusal{"预约年化收益率须在" + percent(highestRate) + "%以内"};
    const QString term = call.need("appoint_day");
    // The form's term is not parsed as a number but compared with the text that Term makes of each
    // allowed count.
    const auto days = std::ranges::find(termsInDays, term, [](int count) { return Term{count, Term::Days}.text(); });
    if (days == termsInDays.end())
        throw Refusal{"预约有效期有误"};
    const Fen amount = needAmount(call, "appoint_money");
    // 3500 yuan leaves a remainder of 500 and is refused, while exactly 100000 yuan is still
    // accepted.
    if (amount % 1'000_yuan != 0 || amount > 100'000_yuan)
        throw Refusal{"预约金额须为1000元的整数倍，最高10万元"};

    appointment.rate = Rate(rate);
    appointment.days = *days;
    appointment.amount = amount;
    return appointment;
}

void checkPayer(const Call& call)
{
    checkVerified(call.user());
    checkPayPassword(call.user(), call.need("safe_pwd"));
}

QJsonObject recordJson(const Appointment& appointment)
{
    // The index is the state's distance from Waiting, so the words must keep the order of the
    // state's values, and a new state needs its word at the same position.
    static const QStringList words = {"等待匹配", "部分匹配", "已完成", "已取消"};
    return {{"id", appointment.id},
            {"ctime", timeText(appointment.time)},
            {"appoint_money", grouped(appointment.amount) + "元"},
            {"status", QString::number(appointment.state)},
            {"status_show", words[appointment.state - Appointment::Waiting]}};
}

Reply zone(Call& call)
{
    // The figures cover the appointment orders of all users. The set counts a bidder with several
    // orders once, while count and total take in each order.
    QSet<QString> bidders;
    Fen total = 0;
    int count = 0;
    for (const Order& order : call.world.orders) {
        if (order.isByAppointment) {
            bidders << order.bidder;
            total += order.amount;
            ++count;
        }
    }
    const Appointment* active = appointments(call).activeOf(call.user());
    QJsonObject data{{"is_has_appoint", active != nullptr},
                     {"is_limit_apply", appointments(call).isFull},
                     {"min_avg_rate", "6.00%"},
                     {"max_avg_rate", percent(highestRate) + "%"},
                     {"time_limit_min", QString::number(termsInDays.front())},
                     {"time_limit_max", QString::number(termsInDays.back())},
                     {"prj_type", product},
                     {"succ_count", QString("%1笔").arg(count)},
                     {"succ_amount", grouped(total) + "元"},
                     {"uid_count", QString("%1人").arg(bidders.size())}};
    if (active) {
        Fen matched = 0;
        // Relies on each id in orderIds naming an order that the world holds; detail does the
        // same.
        for (const QString& orderId : active->orderIds)
            matched += call.world.findOrder(orderId)->amount;
        data["appoint_success_num"] = QString("%1笔").arg(active->orderIds.size());
        data["appoint_success_amount"] = grouped(matched) + "元";
        data["appoint_record"] = QJsonObject{{"id", active->id},
                                             {"appoint_day", QString::number(active->days)},
                                             {"appoint_rate", percent(active->rate) + "%"},
                                             {"prj_type_show", product}};
    }
    return Reply::ok(data);
}

Reply records(Call& call)
{
    const QList<Appointment*> own = appointments(call).of(call.user());
    // Page looks for the size in "page_size", but this route receives it as "num", so a small
    // request with the expected names is built for it.
    const Page page({.fields = {{"page", call.need("page")}, {"page_size", call.need("num")}}}, own.size());
    return Reply::ok(QJsonObject{{"list", page.slice(own, [](const Appointment* row) { return recordJson(*row); })}});
}

Reply detail(Call& call)
{
    const Appointment& appointment = needAppointment(call, "id");
    QJsonObject data = recordJson(appointment);
    QJsonArray projects;
    Fen matched = 0;
    // Adds up amount times rate, to be divided by the matched amount later. 1000 yuan at 8.00% and
    // 3000 yuan at 10.00% give (100000 * 800 + 300000 * 1000) / 400000 = 950, which is 9.50%.
    qint64 weightedRate = 0;
    for (const QString& orderId : appointment.orderIds) {
        const Order& order = *call.world.findOrder(orderId);
        matched += order.amount;
        weightedRate += order.amount * order.rate;
        // Each order overwrites this, so the time of the last one in the list remains, and the
        // field is absent when nothing has matched.
        data["etime"] = timeText(order.time);
        projects << QJsonObject{{"prj_id", order.projectId},
                                {"prj_order_id", order.id},
                                {"prj_name", call.world.findProject(order.projectId)->name},
                                {"invest_money", grouped(order.amount) + "元"},
                                {"invest_time", dateText(order.time)}};
    }
    data["prj_list"] = projects;
    data["amount"] = grouped(matched);
    // With nothing matched there is no amount to divide by, and "-1" takes the place of the rate.
    data["appoint_income_rate"] = matched ? percent(Rate(weightedRate / matched)) + "%" : "-1";
    // Replaces the value from recordJson, which carries the unit, with the bare amount.
    data["appoint_money"] = grouped(appointment.amount);
    data["appoint_rate"] = percent(appointment.rate) + "%以上";
    data["appoint_time_limit"] = QString::number(appointment.days);
    data["is_limit_apply"] = flag(appointments(call).isFull);
    return Reply::ok(data);
}

Reply apply(Call& call)
{
    checkPayer(call);
    if (appointments(call).activeOf(call.user()))
        throw Refusal{"您已有生效中的预约"};
    if (appointments(call).isFull)
        throw Refusal{"预约人数已达上限"};
    // Applying again takes the terms of an earlier appointment and does not read the form's. Only
    // amount, rate and days go into the new appointment, so the old one's state and orders stay
    // behind.
    const Appointment terms =
        call.request["re_apply_id"].isEmpty() ? withFormTerms(call, {}) : needAppointment(call, "re_apply_id");
    appointments(call).add(call.user(), {.amount = terms.amount, .rate = terms.rate, .days = terms.days});
    return Reply::ok(QJsonObject(), "预约成功");
}

Reply modify(Call& call)
{
    checkPayer(call);
    Appointment& appointment = needActive(call, "appoint_id");
    // withFormTerms gets a copy of the stored appointment, so its id and matched orders survive
    // the assignment.
    appointment = withFormTerms(call, appointment);
    return Reply::ok(QJsonObject(), "修改成功");
}

Reply cancel(Call& call)
{
    // Only the state changes; the appointment stays in the user's records with the orders it has
    // matched.
    needActive(call, "id").state = Appointment::Cancelled;
    return Reply::ok(QJsonObject(), "系统将不再为您自动投标");
}

/// An accepted request means that there is a conflict.
Reply conflict(Call& call)
{
    // Both fields are required, but the answer depends only on whether an appointment is active.
    call.need("amount");
    call.need("type");
    return appointments(call).activeOf(call.user()) ? Reply::ok(QJsonObject(), "您有生效中的预约")
                                                    : Reply::refused("没有生效中的预约");
}

const Paths paths([](Router& router) {
    router.post("Appoint/index", Access::SignedIn, zone);
    router.get("Appoint/appoint_list", Access::SignedIn, records);
    router.get("Appoint/view", Access::SignedIn, detail);
    router.post("Appoint/apply", Access::SignedIn, apply);
    router.post("Appoint/doEditAppoint", Access::SignedIn, modify);
    router.post("Appoint/cancel", Access::SignedIn, cancel);
    router.post("Appoint/is_trigger_tips", Access::SignedIn, conflict);
});

} // namespace
} // namespace sandbox
