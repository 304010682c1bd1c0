/*
 * Fills a new world with users, projects and a history whose times count from the sandbox's start,
 * so a project due to open in ten minutes does so on whatever day it runs. One table drives most
 * of it: its rows become projects, rows and projects together yield bids, and the demo investor's
 * own bids are replayed as a year of ledger entries. The order of the steps in seed() matters: the
 * bids look up the projects and the demo user, and the ledger looks up the bids.
 */
#include "sandbox/World.h"

namespace sandbox {
namespace {

constexpr qint64 minute = 60;
constexpr qint64 hour = 60 * minute;
constexpr qint64 day = 24 * hour;

// The table fills this by position, so a field moved or inserted here shifts the values of its
// rows. The status is copied as it stands, not derived, so a Waiting row needs a positive opensIn
// and an Open one a negative.
struct ProjectRow {
    const char* id;
    const char* name;
    const char* business;
    Family family;
    Series series;
    // In hundredths of a percent: 850 is 8.5%.
    Rate rate;
    Term term;
    Status status;
    /// Seconds from the sandbox's start.
    qint64 opensIn;
    Fen demand;
    // The demo investor's orders are part of this.
    int percentRaised;
    // How many bids share what the demo orders leave. With 0 that remainder goes to nobody, so the
    // rows with 0 here have also raised 0 percent.
    int otherBids;
    /// The demo investor's orders.
    QList<Fen> demoOrders;
};

// The order of the rows becomes the order of world.projects. The ids that seedProjects() looks up,
// such as newcomerProjectId, must each have a row here.
QList<ProjectRow> projectRows()
{
    using enum Family;
    using enum Series;
    using enum Status;
    using enum Term::Unit;
    // clang-format off
    return {
        {"2001", "精密机械采购贷26期", "factory", Ondrel, Tavlin, 850, {3, Months}, Open, -20 * hour, 1'000'000_yuan, 62, 27},
        {"2002", "新手专享118期", "trade", Ondrel, Tavlin, 1200, {15, Days}, Open, -5 * hour, 200'000_yuan, 45, 14},
        {"2003", "冷链物流周转贷09期", "logistics", Queltra, Kolm, 900, {6, Months}, Open, -9 * hour, 800'000_yuan, 38, 18},
        {"2004", "稳健优选计划12期", "fund", Pavix, Brisa, 700, {12, Months}, Open, -26 * hour, 2'000'000_yuan, 54, 22},
        {"2005", "有机茶园收购贷05期", "farm", Queltra, Tavlin, 920, {6, Months}, Waiting, 10 * minute, 500'000_yuan, 0, 0},
        {"2006", "医疗器械保理17期", "factoring", Pavix, Kolm, 980, {9, Months}, Waiting, 2 * day, 600'000_yuan, 30, 8},
        {"2007", "成长精选计划03期", "fund", Pavix, Brisa, 750, {12, Months}, Open, -7 * hour, 1'500'000_yuan, 21, 11},
        {"2008", "债权变现0412号", "transfer", Rindo, Kolm, 780, {45, Days}, Open, -3 * hour, 80'000_yuan, 25, 4},
        {"2009", "贵宾定制08期", "factoring", Queltra, Brisa, 1100, {12, Months}, Open, -12 * hour, 3'000'000_yuan, 70, 9},
        {"2010", "市政工程保理21期", "factoring", Queltra, Kolm, 950, {90, Days}, Open, -30 * hour, 1'200'000_yuan, 83, 24},
        {"2011", "连锁商超备货贷33期", "trade", Ondrel, Tavlin, 720, {30, Days}, Open, -40 * hour, 200'000_yuan, 99, 16},
        {"2012", "汽车配件订单贷14期", "factory", Ondrel, Kolm, 880, {4, Months}, Waiting, 26 * hour, 700'000_yuan, 0, 0},
        {"2013", "港口仓储经营贷07期", "logistics", Pavix, Brisa, 1020, {12, Months}, Waiting, 5 * hour, 400'000_yuan, 100, 12, {5'000_yuan}},
        {"2014", "家电经销周转贷41期", "trade", Ondrel, Tavlin, 800, {2, Months}, Full, -2 * day, 300'000_yuan, 100, 15, {3'000_yuan}},
        {"2015", "果蔬基地扩建贷11期", "farm", Queltra, Kolm, 900, {6, Months}, Full, -3 * day, 450'000_yuan, 100, 13},
        {"2016", "精密机械采购贷25期", "factory", Ondrel, Tavlin, 880, {6, Months}, Repaying, -70 * day, 900'000_yuan, 100, 21, {10'000_yuan, 2'000_yuan}},
        {"2017", "医疗器械保理15期", "factoring", Queltra, Kolm, 960, {6, Months}, Repaying, -135 * day, 600'000_yuan, 100, 12, {8'000_yuan, 5'000_yuan}},
        {"2018", "稳健优选计划10期", "fund", Pavix, Brisa, 700, {12, Months}, Repaying, -100 * day, 2'000'000_yuan, 100, 14, {12'000_yuan, 3'000_yuan}},
        {"2019", "冷链物流周转贷07期", "logistics", Queltra, Kolm, 900, {9, Months}, Repaying, -160 * day, 800'000_yuan, 100, 11, {6'000_yuan, 4'000_yuan}},
        {"2020", "连锁商超备货贷31期", "trade", Ondrel, Tavlin, 720, {30, Days}, Repaying, -28 * day, 200'000_yuan, 100, 10, {2'000_yuan, 1'500_yuan}},
        {"2021", "债权变现0377号", "transfer", Rindo, Brisa, 760, {60, Days}, Repaying, -18 * day, 60'000_yuan, 100, 5, {1'000_yuan}},
        {"2022", "有机茶园收购贷04期", "farm", Pavix, Tavlin, 1000, {12, Months}, Repaying, -200 * day, 500'000_yuan, 100, 12, {5'000_yuan, 2'500_yuan}},
        {"2023", "汽车配件订单贷11期", "factory", Ondrel, Kolm, 860, {3, Months}, Ended, -150 * day, 700'000_yuan, 100, 13, {8'000_yuan, 2'000_yuan, 1'000_yuan}},
        {"2024", "市政工程保理16期", "factoring", Queltra, Kolm, 940, {90, Days}, Ended, -220 * day, 1'000'000_yuan, 100, 12, {15'000_yuan, 5'000_yuan}},
        {"2025", "家电经销周转贷35期", "trade", Ondrel, Tavlin, 820, {2, Months}, Ended, -260 * day, 300'000_yuan, 100, 10, {6'000_yuan, 3'000_yuan}},
        {"2026", "港口仓储经营贷03期", "logistics", Pavix, Brisa, 980, {6, Months}, Ended, -330 * day, 400'000_yuan, 100, 10, {10'000_yuan, 4'000_yuan}},
        {"2027", "新手专享061期", "trade", Ondrel, Tavlin, 1200, {15, Days}, Ended, -360 * day, 200'000_yuan, 100, 20, {5'000_yuan}},
        {"2028", "果蔬基地扩建贷08期", "farm", Queltra, Brisa, 780, {12, Months}, Failed, -45 * day, 900'000_yuan, 35, 6},
        {"2101", "员工专享36期", "payroll", CompanyPlan, Tavlin, 900, {30, Days}, Open, -6 * hour, 300'000_yuan, 48, 12},
        {"2102", "员工专享37期", "payroll", CompanyPlan, Tavlin, 950, {3, Months}, Waiting, 10 * minute, 500'000_yuan, 0, 0},
        {"2103", "员工专享38期", "payroll", CompanyPlan, Kolm, 1000, {6, Months}, Waiting, 1 * day, 400'000_yuan, 20, 5},
        {"2104", "员工专享35期", "payroll", CompanyPlan, Tavlin, 900, {30, Days}, Repaying, -12 * day, 300'000_yuan, 100, 14},
    };
    // clang-format on
}

// Works in two passes: first the columns of the table, then the traits that few projects have, set
// by id. The second overrides the first.
void seedProjects(World& world, const QList<ProjectRow>& rows)
{
    for (const ProjectRow& row : rows) {
        const QDateTime opensAt = world.now().toUTC().addSecs(row.opensIn);
        // Interest is monthly from 3 months up. A term counted in days repays at maturity however
        // long it is, so {90, Days} does, and so does {2, Months}.
        const bool isMonthly = row.term.unit == Term::Months && row.term.count >= 3;
        world.projects.push_back({.id = row.id,
                                  .name = row.name,
                                  .business = row.business,
                                  .family = row.family,
                                  .series = row.series,
                                  .rate = row.rate,
                                  .term = row.term,
                                  .repayWay = isMonthly ? RepayWay::MonthlyInterest : RepayWay::AtMaturity,
                                  .demand = row.demand,
                                  .status = row.status,
                                  .opensAt = opensAt,
                                  .closesAt = opensAt.addDays(4)});
    }

    // Each id must exist, since the result of the lookup is dereferenced untested.
    const auto each = [&](const QStringList& ids, auto change) {
        for (const QString& id : ids)
            change(*world.findProject(id));
    };
    each({newcomerProjectId, "2027"}, [](Project& project) {
        project.isForNewcomers = true;
        project.maximum = 10'000_yuan;
    });
    each({rewardRateProjectId, "2019"}, [](Project& project) {
        project.rewardRate = 100;
        project.minimum = project.step = 1'000_yuan;
        project.maximum = 20'000_yuan;
    });
    // Replaces the repayWay derived above: the 12 months of 2018 had made it MonthlyInterest.
    each({floatingProjectId, floatingRewardProjectId, "2018"}, [](Project& project) {
        project.isFloating = true;
        project.repayWay = RepayWay::AtMaturity;
    });
    // bidsFor() copies this mark into the bids, so it has to be set before they are made.
    each({preSaleProjectId, soldOutPreSaleProjectId, "2103"}, [](Project& project) { project.isPreSale = true; });
    world.findProject(floatingRewardProjectId)->rewardRate = 50;
    world.findProject(countdownProjectId)->minimum = 1'000_yuan;
    world.findProject(childProjectId)->parentId = parentProjectId;
    world.findProject(restrictedProjectId)->isRestricted = true;
    world.findProject(extendableProjectId)->extensionDays = 10;
}

/// The bids on one project, the demo investor's among them, which add up to what it has raised.
QList<Order> bidsFor(World& world, const ProjectRow& row)
{
    static const QStringList names = {"138****2716", "wang****88", "159****0452", "li****na",
                                      "186****9031", "chen****09", "137****6648", "zhao****66",
                                      "150****3327", "liu****fei", "133****7105"};
    // The row gives the amounts; the stored project gives the step and the pre-sale mark, which
    // seedProjects() may have changed.
    const Project& project = *world.findProject(row.id);
    // A project that opens later can already have bids, such as 2006 with 30 percent raised. They
    // start 8 hours ago, because its opening time would put them in the future.
    const QDateTime start = row.opensIn < 0 ? project.opensAt : world.now().toUTC().addSecs(-8 * hour);
    QList<Order> bids;
    // bids.size() is the number of bids made so far and spaces them 317 seconds apart. The longest
    // run, 27 bids on 2001, ends 40 + 26 * 317 = 8,282 seconds after the opening; the latest
    // opening is 3 hours back, so no bid lies in the future. The second bid, the tenth and so on
    // are by appointment, unless the project is in pre-sale or the bid is the demo investor's,
    // which alone has a uid.
    const auto add = [&](Fen amount, const QString& uid, const QString& bidder) {
        bids << Order{.projectId = project.id,
                      .uid = uid,
                      .bidder = bidder,
                      .amount = amount,
                      .paid = amount,
                      .rate = project.yearRate(),
                      .time = start.addSecs(40 + bids.size() * 317),
                      .isPreSale = project.isPreSale,
                      .isByAppointment = uid.isEmpty() && !project.isPreSale && bids.size() % 8 == 1};
    };

    Fen left = row.demand * row.percentRaised / 100;
    // These go first, which makes them the earliest bids on the project.
    for (const Fen amount : row.demoOrders) {
        add(amount, world.demoUser().uid, masked(demoMobile, 3, 4));
        left -= amount;
    }
    for (int toGo = row.otherBids; toGo > 0; --toGo) {
        // Splits the rest unevenly: each share is the average of what is left times 0.4 to 1.5,
        // depending on toGo. On 2008, 20,000 yuan go to 4 bids: the average is 5,000, 4 * 7 % 12
        // is 4, and 5,000 * 8 / 10 gives 4,000 yuan before rounding down to the step. With two or
        // more to go, a share is at most three quarters of the rest, so something remains for the
        // last bid.
        const Fen share = left / toGo * (4 + toGo * 7 % 12) / 10;
        // The last bid takes the whole rest, which makes the sum exact despite the rounding.
        const Fen amount = toGo == 1 ? left : share - share % project.step;
        // The empty uid keeps these bids out of the seeded users' ordersOf().
        add(amount, {}, names[(toGo + project.id.toInt()) % names.size()]);
        left -= amount;
    }
    return bids;
}

// World keeps its orders oldest first, so the bids of all projects are merged by time before they
// are added. Their ids then rise with time too.
void seedOrders(World& world, const QList<ProjectRow>& rows)
{
    QList<Order> all;
    for (const ProjectRow& row : rows)
        all << bidsFor(world, row);
    std::ranges::stable_sort(all, {}, [](const Order& order) { return order.time.toSecsSinceEpoch(); });
    for (const Order& order : all)
        world.addOrder(order);
}

/// Replays the demo investor's year, recharging whenever the money would not have sufficed.
void seedDemoLedger(World& world)
{
    User& user = world.demoUser();
    const QDateTime now = world.now().toUTC();
    QList<LedgerEntry> events;
    const auto add = [&](LedgerEntry::Kind kind, Fen amount, const QDateTime& time, const QString& remark) {
        events << LedgerEntry{.kind = kind, .amount = amount, .time = time, .remark = remark};
    };
    // Collects the events order by order; they are sorted by time below. Raising repaidCount on
    // the stored order makes holdingsOf() count as repaid the same instalments that the ledger
    // shows as repayments.
    for (Order* order : world.ordersOf(user)) {
        const QString name = world.findProject(order->projectId)->name;
        add(LedgerEntry::Investment, -order->paid, order->time, "投资" + name);
        for (const Instalment& instalment : world.planOf(*order)) {
            // An instalment dated today is still due. Stopping at the first such date relies on
            // the plan running from the earliest to the latest.
            if (instalment.date >= dayOf(now))
                break;
            add(LedgerEntry::Repayment, instalment.principal + instalment.interest,
                QDateTime(instalment.date, QTime(2, 0), Qt::UTC),
                QString("%1第%2期回款").arg(name).arg(++order->repaidCount));
        }
    }
    add(LedgerEntry::Bonus, 18_yuan, now.addDays(-340), "新手首投奖励");
    add(LedgerEntry::Bonus, 50_yuan, now.addDays(-90), "邀请好友奖励");
    // The last four digits in the remarks match the demo card in seedUsers().
    add(LedgerEntry::Withdrawal, -3'000_yuan, now.addDays(-125), "提现至招商银行(尾号6688)");
    add(LedgerEntry::Withdrawal, -2'000_yuan, now.addDays(-52), "提现至招商银行(尾号6688)");
    add(LedgerEntry::Withdrawal, -800_yuan, now.addDays(-41), "提现至招商银行(尾号6688)");
    add(LedgerEntry::Refund, 800_yuan, now.addDays(-40), "提现失败退回");
    add(LedgerEntry::Withdrawal, -500_yuan, now.addDays(-1), "提现至招商银行(尾号6688)");
    // post() stores the running balance in each entry, so the events must be in time order before
    // they are posted.
    std::ranges::stable_sort(events, {}, [](const LedgerEntry& event) { return event.time.toSecsSinceEpoch(); });

    const QString recharge = "招商银行(尾号6688)快捷充值";
    for (const LedgerEntry& event : events) {
        // Recharges the next multiple of 5,000 yuan above what is missing, without which post()
        // would throw. The first event puts 5,000 yuan into 2027 from a balance of 0: (5,000 /
        // 5,000 + 1) * 5,000 recharges 10,000 and leaves 5,000. Money coming in makes missing
        // negative and needs no recharge.
        if (const Fen missing = -event.amount - user.balance; missing > 0) {
            const Fen amount = (missing / 5'000_yuan + 1) * 5'000_yuan;
            world.post(user, LedgerEntry::Recharge, amount, recharge, event.time.addSecs(-30));
        }
        world.post(user, event.kind, event.amount, event.remark, event.time);
    }
    // Brings the balance to exactly 50,000 yuan. Two hours ago is later than the demo investor's
    // newest order, from 8 hours ago. The replay has to end below 50,000, or the amount turns
    // negative.
    world.post(user, LedgerEntry::Recharge, 50'000_yuan - user.balance, recharge, now.addSecs(-2 * hour));
}

void seedDemoRewards(World& world)
{
    User& user = world.demoUser();
    // Rewards last 30 days from their receipt, so the one from 80 days ago has expired and the
    // others are still usable.
    const auto grant = [&](Reward reward, int daysAgo) {
        reward.receivedAt = world.now().addDays(-daysAgo);
        world.grant(user, reward, 30);
    };
    grant({.kind = Reward::RedPacket, .name = "周年庆红包", .amount = 10_yuan, .threshold = 1'000_yuan}, 80);
    grant({.kind = Reward::RedPacket, .name = "会员回馈红包", .amount = 20_yuan, .threshold = 1'000_yuan}, 3);
    grant({.kind = Reward::Reduction, .name = "满5000减50", .amount = 50_yuan, .threshold = 5'000_yuan}, 5);
    grant({.kind = Reward::RateCoupon, .name = "0.5%加息券", .rate = 50, .threshold = 100_yuan}, 9);
    grant({.kind = Reward::RateCoupon, .name = "1%加息券", .rate = 100, .threshold = 1'000_yuan}, 2);
    // Picks the second and the fifth grant by position, so a grant inserted before them changes
    // which rewards are unread.
    user.unread = {{"account.awards.bonus", user.rewards[1].id},
                   {"account.awards.rateticket", user.rewards[4].id},
                   {"account.tyj", "1"}};
}

// The demo investor must come first: World::demoUser() returns the front of the list, and
// invitedBy below reads its uid.
void seedUsers(World& world)
{
    world.addUser({.mobile = demoMobile,
                   .name = "demo",
                   .email = "demo@corvenna.example",
                   .password = demoPassword,
                   .payPassword = demoPayPassword,
                   .realName = "林晓舟",
                   .identityNo = "110101199003070011",
                   .isNewcomer = false,
                   .cards = {{"CMB", "招商银行", "6225880100006688", "招商银行上海分行陆家嘴支行"}}});

    // The balance goes through post(), so a ledger entry backs it. That entry is from yesterday,
    // yet precedes the demo investor's older ones: the ledger is in time order only within one
    // user. The end of the mobile number keeps the identity and card numbers distinct.
    const auto addVerified = [&](const QString& mobile, const QString& realName, Fen balance) -> User& {
        User& user = world.addUser({.mobile = mobile,
                                    .password = demoPassword,
                                    .payPassword = demoPayPassword,
                                    .realName = realName,
                                    .identityNo = "11010119920515" + mobile.right(4),
                                    .cards = {{"ICBC", "工商银行", "622202010000" + mobile.right(4)}}});
        world.post(user, LedgerEntry::Recharge, balance, "工商银行快捷充值", world.now().addDays(-1));
        return user;
    };
    // Takes back the shared pay password on the stored user, which addVerified() returns by
    // reference.
    addVerified(noPayPasswordMobile, "周明远", 20'000_yuan).payPassword.clear();
    world.addUser({.mobile = unverifiedMobile, .password = demoPassword});
    addVerified(lowBalanceMobile, "许安然", 50_yuan).invitedBy = world.demoUser().uid;
    world.addUser({.mobile = noPasswordMobile, .invitedBy = world.demoUser().uid});
    addVerified(companyMemberMobile, "沈嘉禾", 30'000_yuan).isCompanyMember = true;
    world.addUser({.mobile = questionOnlyMobile,
                   .password = demoPassword,
                   .securityQuestion = "您的出生地是？",
                   .securityAnswer = "杭州"});
    // Has an identity number but no real name, so isVerified() stays false.
    world.addUser({.mobile = cardOnlyMobile,
                   .password = demoPassword,
                   .identityNo = "11010119880808002X",
                   .cards = {{"ICBC", "工商银行", "6222020100008011"}}});
}

} // namespace

void seed(World& world)
{
    const QList<ProjectRow> rows = projectRows();
    seedUsers(world);
    seedProjects(world, rows);
    seedOrders(world, rows);
    seedDemoLedger(world);
    seedDemoRewards(world);
    // "{web}" stays in the text because webUrl is still empty while the World's constructor runs
    // this; World::located() can replace it later.
    world.unread = {{"invest.notice", "关于节假日期间提现到账时间的公告|{web}/#/article/holiday"},
                    {"invest.hot_activity", "1"},
                    {"discovery.investor_relations.report", "report-1"},
                    {"discovery.investor_relations.notice", "notice-1"}};
}

} // namespace sandbox
