/*
 * Answers the requests about investment projects: the list, the detail, the description, the
 * repayment plan, the bids, the guarantee, the icons and the calculator. The list and the detail
 * start from the same common fields and add their own through merged(), so what they share is
 * worked out in one place. Most handlers fetch their project through readableProject(), which
 * turns restricted projects away. Sample figures come from one fixed amount and the project's
 * yearly rate, which keeps the list, the detail and the plan in agreement. Texts that differ by
 * line of business are read from stored data.
 */
#include "sandbox/Answers.h"
#include "sandbox/Checks.h"
#include "sandbox/Paging.h"

namespace sandbox {
namespace {

/// The amount for which a project shows its earnings and its plan.
constexpr Fen sampleAmount = 10'000_yuan;

// Uses yearRate(), the rate that is also shown as "year_rate" and that the plan and the calculator
// work with. A change of rate here has to be made there too, or the totals no longer fit the
// instalments.
Fen sampleInterest(const Project& project)
{
    return project.term.interestOn(sampleAmount, project.yearRate());
}

// Throws for a restricted project, so a handler that gets a reference back may show everything.
// The list doesn't call it and shows restricted projects as rows, and detail() makes the test
// itself because it answers with a reason.
Project& readableProject(const Call& call)
{
    Project& project = needProject(call);
    if (project.isRestricted)
        throw Refusal{"该项目仅对特定用户开放"};
    return project;
}

/// What a list row and the detail say in the same way.
QJsonObject commonFields(const Call& call, const Project& project)
{
    // The clock is read once, so that the status, its text and the countdown agree even when the
    // project opens during the call.
    const QDateTime now = call.world.now();
    const Status status = project.statusAt(now);
    const bool isExtendable = project.extensionDays > 0;
    // An empty text, not a zero, stands for no reward and for no extension. The countdown to the
    // opening is 0 in every status but Waiting, and the pre-sale progress is 0 for a project
    // without pre-sale.
    return {
        {"prj_name", project.name},
        {"prj_no", "CV" + project.id},
        {"prj_type_name", project.typeName()},
        {"prj_series", QString::number(int(project.series))},
        {"bid_status", QString::number(int(status))},
        {"bid_status_display", project.statusText(now)},
        {"year_rate", percent(project.yearRate())},
        {"rate", percent(project.rate)},
        {"reward_money_rate", project.rewardRate ? percent(project.rewardRate) : ""},
        {"is_float", project.isFloating},
        {"is_extend", flag(isExtendable)},
        {"uni_symbol", isExtendable ? "+" : ""},
        {"time_limit_extend", isExtendable ? QString::number(project.extensionDays) : ""},
        {"time_limit_extend_unit", isExtendable ? "天" : ""},
        {"min_bid_amount_raw", brief(project.minimum)},
        {"max_bid_amount_raw", brief(project.maximum)},
        {"schedule", QString::number(project.progress())},
        {"invest_count", QString::number(call.world.bidsOn(project).size())},
        {"start_bid_time_diff", QString::number(status == Status::Waiting ? secondsUntil(project.opensAt, now) : 0)},
        {"is_pre_sale", project.isPreSale},
        {"pre_sale_schedule", QString::number(project.isPreSale ? project.progress() : 0)},
        {"rest_remaind_amount", grouped(project.remaining())},
        {"remind", reminderJson(call.world.findUser(call.session.uid), project)}};
}

// On a key that both objects have, the second one wins: {a: 1, b: 2} merged with {b: 3} gives {a:
// 1, b: 3}. The first object is taken by value, so the caller's own stays unchanged.
QJsonObject merged(QJsonObject object, const QJsonObject& more)
{
    for (auto it = more.begin(); it != more.end(); ++it)
        object[it.key()] = it.value();
    return object;
}

QJsonObject listRow(const Call& call, const Project& project)
{
    // The demand is divided by 10'000 to match its unit "万": 500'000 yuan becomes 50 yuan, which
    // is shown as 50 of that unit. "is_sale_over" can only be set for a pre-sale project, so an
    // ordinary project with nothing left keeps it unset.
    QJsonObject row = merged(commonFields(call, project),
                             {{"id", project.id},
                              {"prj_series_name", project.seriesName()},
                              {"time_limit", QString::number(project.term.count)},
                              {"time_limit_unit_view", project.term.unitText()},
                              {"activity_id", flag(project.rewardRate > 0)},
                              {"is_xzd", "0"},
                              {"is_new", flag(project.isForNewcomers)},
                              {"is_rate_yellow", flag(project.rewardRate > 0)},
                              {"is_sale_over", flag(project.isPreSale && project.remaining() <= 0)},
                              {"max_bid_amount", brief(project.maximum)},
                              {"min_bid_amount_name", brief(project.minimum)},
                              {"max_bid_amount_name", brief(project.maximum)},
                              {"max_bid_amount_view", brief(project.maximum)},
                              {"demand_amount_value", brief(project.demand / 10'000)},
                              {"demand_amount_unit", "万"},
                              {"remaining_amount_view", grouped(project.remaining())},
                              {"wanyuanProfit", plain(sampleInterest(project)) + "元"}});
    // Without a reward the key is left out altogether, not sent empty.
    if (project.rewardRate > 0)
        row["activity_ext_info"] = QJsonObject{{"icon", pictureAddress(call.world, "activity.png")}};
    return row;
}

// Serves two separate lists from one address: the company plans for company members, and the other
// projects for everybody.
Reply list(Call& call)
{
    // A "prjtype" that isn't a number counts as 0, because toInt() returns 0 when it fails.
    const bool wantsCompanyPlan = call.request["prjtype"].toInt() == int(Family::CompanyPlan);
    // The route is open to anyone, so the sign-in has to be tested here, before call.user() is
    // asked about the membership.
    if (wantsCompanyPlan && call.session.uid.isEmpty())
        return Reply::signedOut();
    if (wantsCompanyPlan && !call.user().isCompanyMember)
        throw Refusal{"您还未加入Kelvo付"};

    // Holds pointers into the world's own list, which is fine as long as they are used within this
    // call only.
    QList<const Project*> projects;
    for (const Project& project : call.world.projects) {
        // Comparing the two truth values keeps the lists apart: a company plan never turns up
        // among the ordinary projects, nor the other way round.
        if ((project.family == Family::CompanyPlan) == wantsCompanyPlan)
            projects << &project;
    }
    // The page gets the number of all matching projects, not of the rows it is going to show.
    const Page page(call.request, projects.size());
    const QJsonArray rows = page.slice(projects, [&](const Project* project) { return listRow(call, *project); });
    return Reply::ok(merged(page.json(), {{"list", rows}}));
}

// A business that the data doesn't know gives an undefined value, and reading a key of that is
// undefined again. Texts then come out empty and groups have no rows, without an error.
QJsonValue businessOf(const Project& project)
{
    return data("businesses")[project.business];
}

Reply detail(Call& call)
{
    const Project& project = needProject(call);
    // Answers instead of throwing as readableProject() does, so that the reply can carry
    // "can_read" and its message in the data.
    if (project.isRestricted) {
        const QJsonObject reason{{"can_read", 0}, {"can_read_msg", "您暂不符合该项目的投资条件，去看看其他项目吧"}};
        return Reply::json({{"boolen", 0}, {"message", "该项目仅对特定用户开放"}, {"data", reason}});
    }

    const QDateTime now = call.world.now();
    // Null for a visitor who hasn't signed in, hence the test before the balance is read below.
    const User* user = call.world.findUser(call.session.uid);
    const bool isOpen = project.statusAt(now) == Status::Open;
    const QJsonValue business = businessOf(project);
    // The balance is measured against the smaller of the minimum bid and what is left: with a
    // minimum of 1'000 yuan and 300 left, a balance of 500 is enough. A visitor is never told that
    // the balance is too low. "activity_id" is a number here but comes from flag() in a list row,
    // and a maximum of zero is sent as "0".
    QJsonObject answer =
        merged(commonFields(call, project),
               {{"prj_id", project.id},
                {"prj_type_display", project.typeName()},
                {"prj_business_type_name", business["name"]},
                {"activity_id", project.rewardRate > 0 ? 1 : 0},
                {"is_balance_less", user && user->balance < std::min(project.minimum, project.remaining())},
                {"is_sale_over", project.isPreSale && project.remaining() <= 0},
                {"is_biding", flag(isOpen)},
                {"end_bid_time_diff", QString::number(isOpen ? secondsUntil(project.closesAt, now) : 0)},
                {"min_bid_amount", grouped(project.minimum)},
                {"step_bid_amount", brief(project.step)},
                {"max_bid_amount", project.maximum ? grouped(project.maximum) : "0"},
                {"demand_amount", grouped(project.demand) + "元"},
                {"remaining_amount", grouped(project.remaining())},
                {"time_limit", project.term.text()},
                {"time_limit_num", QString::number(project.term.count)},
                {"time_limit_unit", project.term.unitText()},
                {"value_date", "1"},
                {"repay_way", project.repayWayText()},
                {"is_have_repay_plan", "1"},
                {"guarantor_num", "1"},
                {"safety_guarantee_tip", "担保机构全额担保"},
                {"wanyuan_profit_view", grouped(sampleInterest(project))},
                {"wanyuan_profit_total_view", grouped(sampleAmount + sampleInterest(project))}});
    if (project.extensionDays > 0)
        answer["time_limit_comment"] = QString("借款人可申请展期，最长%1天，展期内照常计息").arg(project.extensionDays);
    return Reply::ok(answer);
}

// The value may be an array of further pairs, which is how group() nests its rows under a title.
QJsonObject pair(const QString& key, const QJsonValue& value)
{
    return {{"k", key}, {"v", value}};
}

/// A titled group from a list of [label, value].
QJsonObject group(const QString& title, const QJsonValue& facts)
{
    // Facts that are missing or not an array leave a group with its title and no rows, since
    // toArray() then returns an empty array.
    QJsonArray rows;
    for (const QJsonValue fact : facts.toArray())
        rows << pair(fact[0].toString(), fact[1]);
    return pair(title, rows);
}

Reply information(Call& call)
{
    const Project& project = readableProject(call);
    const QJsonValue business = businessOf(project);
    const QJsonArray facts{pair("项目名称", project.name),
                           pair("项目编号", "CV" + project.id),
                           pair("融资金额", grouped(project.demand) + "元"),
                           pair("项目期限", project.term.text()),
                           pair("还款方式", project.repayWayText()),
                           pair("开标时间", timeText(project.opensAt))};
    // arg() applies to the middle literal alone, because the call binds tighter than the plus
    // signs. A percent sign in the stored description is therefore left as it is. The three values
    // go in together, so a "%1" inside one of them isn't replaced either.
    const QString description = business["description"].toString()
        + QString("\n本次借款%1元，期限%2，还款方式为%3。募集完成后，资金由存管银行直接划入借款方的账户。")
              .arg(grouped(project.demand), project.term.text(), project.repayWayText())
        + "\n借款存续期间，平台按月跟踪借款方的经营情况和资金用途，如有重大变化，将及时向出借人披露。"
          "\n预期收益不代表实际收益，请根据自身的风险承受能力谨慎投资。";
    // An array, so that a project which continues another one can have two sections here.
    QJsonArray extension{group("风控审核", business["review"])};
    // The parent goes before the risk review. Its "__URL__" entry holds the parent's id, not an
    // address. A project whose parentId matches nothing gets the review only.
    if (const Project* parent = call.world.findProject(project.parentId))
        extension.prepend(
            pair("原项目信息", QJsonArray{pair("原项目名称", parent->name), pair("__URL__", parent->id)}));

    return Reply::ok(QJsonObject{{"base_info", facts},
                                 {"prj_attribute_tips", "本项目由担保机构提供全额本息担保"},
                                 {"base_dscr", pair("项目描述", description)},
                                 {"borrower", QJsonArray{group("借款方信息", business["borrower"])}},
                                 {"fund_info", QJsonArray{group("资金运用", business["funds"])}},
                                 {"extension", extension},
                                 {"cailiao", locatedData(call.world, "documents")}});
}

// Shows how the sample amount would be paid back, as if it were invested in this project.
Reply repaymentPlan(Call& call)
{
    const Project& project = readableProject(call);
    const QDateTime now = call.world.now();
    const bool hasStarted = project.status == Status::Repaying || project.status == Status::Ended;
    // The plan begins on the day after the opening, or after today if the project has opened but
    // repayment hasn't begun. For an opening on the 10th, a request on the 3rd starts the plan on
    // the 11th, and a request on the 12th starts it on the 13th.
    const QDate start = dayOf(hasStarted ? project.opensAt : std::max(now, project.opensAt)).addDays(1);
    const QList<Instalment> plan = project.plan(sampleAmount, project.yearRate(), start);
    // An instalment due today doesn't count as repaid yet; one due yesterday does.
    const auto repaid = std::ranges::count_if(plan, [&](const Instalment& due) { return due.date < dayOf(now); });

    // The service files the periods under "5" (the fund-raising time), "6" (interest only) and "7" (the last).
    QJsonArray periods = periodsJson(plan, int(repaid));
    // takeAt() also removes the last period, so "7" has to be filled before "6" takes the rest. Of
    // three periods, two go to "6" and the third to "7"; a single period leaves "6" empty. The
    // plan needs at least one instalment for this.
    QJsonObject byKind{{"7", QJsonArray{periods.takeAt(periods.size() - 1)}}};
    byKind["6"] = periods;
    // The fund-raising time pays back nothing, so its row shows the whole sample amount as still
    // owed, and its interest as a text instead of a sum.
    if (project.isPreSale) {
        byKind["5"] = QJsonArray{QJsonObject{{"repay_periods", "募集期利息"},
                                             {"repay_date", dateText(start)},
                                             {"pri_interest", "按实际天数计算"},
                                             {"principal", "0.00"},
                                             {"yield", "0.00"},
                                             {"rest_principal", grouped(sampleAmount)},
                                             {"status", "待还款"}}};
    }
    // The totals come from the term's interest on the whole amount and aren't added up from the
    // periods. The rest is zero because these are the figures after the last instalment.
    return Reply::ok(QJsonObject{{"money", grouped(sampleAmount) + "元"},
                                 {"time_limit", project.term.text()},
                                 {"sum_pri_interest", grouped(sampleAmount + sampleInterest(project))},
                                 {"sum_principal", grouped(sampleAmount)},
                                 {"sum_yield", grouped(sampleInterest(project))},
                                 {"sum_rest_principal", grouped(0)},
                                 {"list", byKind}});
}

// The bidders are listed to anyone who may read the project, signed in or not.
Reply bidHistory(Call& call)
{
    const Project& project = readableProject(call);
    const QList<Order*> bids = call.world.bidsOn(project);
    const Page page(call.request, bids.size());
    const QJsonArray rows = page.slice(bids, [](const Order* bid) {
        return QJsonObject{{"uname", bid->bidder},
                           {"money", grouped(bid->amount)},
                           {"ctime", timeText(bid->time)},
                           {"is_appoint", flag(bid->isByAppointment)},
                           {"is_pre_sale", flag(bid->isPreSale)}};
    });
    return Reply::ok(
        QJsonObject{{"list", rows}, {"page", page.json()}, {"remaining_amount", grouped(project.remaining())}});
}

Reply guarantee(Call& call)
{
    const Project& project = readableProject(call);
    return Reply::ok(
        QJsonObject{{"guarantee_measure", businessOf(project)["measures"]}, {"prj_manager_no", "GD" + project.id}});
}

Reply guaranteeIcons(Call& call)
{
    // Called for its check alone: the icons are the same for each project, but the request still
    // has to name one.
    needProject(call);
    return Reply::ok(locatedData(call.world, "guaranteeIcons"));
}

// The answer is a bare text, not an object: the principal with its interest. If 20'000 yuan earn
// 600, it is 20'600.
Reply calculator(Call& call)
{
    const Project& project = readableProject(call);
    const Fen principal = needAmount(call, "money");
    return Reply::ok(grouped(principal + project.term.interestOn(principal, project.yearRate())));
}

Reply activity(Call& call)
{
    const Project& project = readableProject(call);
    return Reply::html(filledPage("activity", {{"name", project.name}, {"term", project.term.text()}}));
}

// The constructor receives the lambda while the program's static objects are set up, so no other
// code here has to call it. The unnamed namespace lets several files have a "paths" of their own.
// As each route is open to anyone, a handler that needs a signed-in user has to test for one
// itself, as list() does.
const Paths paths([](Router& router) {
    router.post("Invest/plist", Access::Anyone, list);
    router.get("Invest/pdetail", Access::Anyone, detail);
    router.get("Invest/prjBaseInfo", Access::Anyone, information);
    router.get("Invest/prj_replay_plan", Access::Anyone, repaymentPlan);
    router.get("Invest/invest_history", Access::Anyone, bidHistory);
    router.get("Invest/getGuarantor", Access::Anyone, guarantee);
    router.get("Index/guaranteeIcons", Access::Anyone, guaranteeIcons);
    router.post("Invest/calculator", Access::Anyone, calculator);
    router.page("/Mobile/ActNovEleventh/detail", activity);
});

} // namespace
} // namespace sandbox
