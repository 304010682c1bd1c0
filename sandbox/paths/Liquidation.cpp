/*
 * Lets a signed-in user borrow against an order that is still being repaid, and simulates the
 * lenders who fund the loan. Handlers build a Holding afresh from the order, its repayment plan
 * and the stored Loans, so its limits take earlier loans into account. needHolding, needRate and
 * needLoan turn a request into checked values; only publish adds a loan. The progress of funding
 * is not stored but computed from the clock by raisedFor. payOutFundedLoans runs before each
 * request, so a handler finds fully funded loans already Cashed, while cancel ends one early.
 */
#include "sandbox/Answers.h"
#include "sandbox/Checks.h"
#include "sandbox/Paging.h"

namespace sandbox {
namespace {

// Rates count hundredths of a percent, so loans may cost from 5.00% to 15.00%.
constexpr Rate lowestRate = 500;
constexpr Rate highestRate = 1500;
constexpr Fen leastAmount = 100_yuan;
constexpr int loansPerHolding = 3;
/// Other lenders take up a tenth of a loan each minute.
constexpr int minutesToFund = 10;

/// The values of "type".
enum class State { CanCash = 1, Cashing, Cashed };

/// Money borrowed against a holding, until that holding matures.
struct Loan {
    Fen interestOn(Fen principal) const { return term.interestOn(principal, rate); }
    // A fee of 0.2%: borrowing 100,000 fen costs 200.
    static Fen feeOn(Fen principal) { return principal / 500; }

    QString id;
    QString orderId;
    /// What was asked for; once the loan has ended, what was raised.
    Fen amount = 0;
    Rate rate = 0;
    // Fixed as the days left when the loan is made, so its interest does not shrink as the holding
    // nears maturity.
    Term term;
    QDateTime publishedAt;
    State state = State::Cashing;
};

struct Loans : QList<Loan> { };

/// An order as security for loans.
struct Holding {
    Holding(World& world, const Order& order)
        : order(order)
        , project(*world.findProject(order.projectId))
    {
        // Relies on the plan running in date order, repaid instalments first, because the first
        // and last of the rest give the dates below. With nothing due, termLeft stays at 0 days
        // and canBeCashed says no.
        const QList<Instalment> due = world.planOf(order).mid(order.repaidCount);
        for (const Instalment& instalment : due)
            freeValue += instalment.principal + instalment.interest;
        if (!due.isEmpty()) {
            nextRepayment = due.first().date;
            termLeft.count = int(dayOf(world.now()).daysTo(due.last().date));
        }
        // Cashing and Cashed loans both count: each claims its principal and interest and uses up
        // one of the times. A loan erased by cancel gives both back.
        for (const Loan& loan : world.state<Loans>()) {
            if (loan.orderId == order.id) {
                freeValue -= loan.amount + loan.interestOn(loan.amount);
                --timesLeft;
            }
        }
    }

    /// The most whose principal and interest the holding still covers.
    Fen maximumAt(Rate rate) const { return freeValue * 3'650'000 / (3'650'000 + qint64(rate) * termLeft.count); }
    bool canBeCashed() const
    {
        // The minimum is tested at the order's own rate, as no loan rate has been chosen yet.
        return project.status == Status::Repaying && project.family != Family::Rindo && termLeft.count > 0
            && timesLeft > 0 && maximumAt(order.rate) >= leastAmount;
    }
    QString name() const { return project.typeName() + '-' + project.name; }
    QString loanName() const
    {
        // The last three digits of the order id without leading zeros, then the loan's ordinal. An
        // id ending in 042 with one earlier loan leaves timesLeft at 2 and gives 42 and 2, shown
        // as 422.
        return QString("债权变现%1%2号").arg(order.id.right(3).toInt()).arg(loansPerHolding - timesLeft + 1);
    }
    /// The holding's own interest on the amount, less what the loan costs.
    Fen incomeOf(const Loan& loan) const
    {
        // The order's rate runs over the project's whole term, the loan's only over its own days.
        // The result is negative when the loan's interest and fee outweigh the holding's interest.
        return project.term.interestOn(loan.amount, order.rate) - loan.interestOn(loan.amount)
            - Loan::feeOn(loan.amount);
    }

    // These are references, so a Holding must not outlive the order and project it was built from.
    const Order& order;
    const Project& project;
    /// What is still to be repaid, less what earlier loans will take of it.
    Fen freeValue = 0;
    QDate nextRepayment;
    Term termLeft{0, Term::Days};
    int timesLeft = loansPerHolding;
};

// Counts whole minutes, up to ten. A loan of 100,000 fen published 3 minutes 59 seconds ago has
// 239 / 60 = 3 tenths, or 30,000. From the tenth minute the result equals the amount exactly,
// which payOutFundedLoans tests for.
Fen raisedFor(const Loan& loan, const QDateTime& now)
{
    if (loan.state == State::Cashed)
        return loan.amount;
    return loan.amount * std::min<qint64>(loan.publishedAt.secsTo(now) / 60, minutesToFund) / minutesToFund;
}

/// Ends a loan, and pays the borrower what it has raised.
void payOut(World& world, Loan& loan)
{
    const Order& order = *world.findOrder(loan.orderId);
    User& user = *world.findUser(order.uid);
    // Must come before the change of state: raisedFor returns a Cashed loan's amount as it stands,
    // so a partly funded loan would be paid in full. Lowering the amount also frees the unfunded
    // part of the holding.
    loan.amount = raisedFor(loan, world.now());
    loan.state = State::Cashed;
    // The debt grows by the whole sum raised, but the ledger gets it less the fee: 30,000 raised
    // pays out 29,940.
    user.debt += loan.amount;
    world.post(user, LedgerEntry::Liquidation, loan.amount - Loan::feeOn(loan.amount),
               world.findProject(order.projectId)->name + "变现到账");
}

void payOutFundedLoans(World& world)
{
    for (Loan& loan : world.state<Loans>()) {
        if (loan.state == State::Cashing && raisedFor(loan, world.now()) == loan.amount)
            payOut(world, loan);
    }
}

QJsonObject holdingRow(const Holding& holding, State state)
{
    const Order& order = holding.order;
    const QJsonObject contract{{"fun", "order"}, {"name", "借款协议"}, {"type", "1"}, {"id", order.id}};
    // The share of the term gone by: with 50 of 200 days left, 100 - 5000 / 200 = 75.
    const qint64 elapsedPercent = 100
        - 100 * holding.termLeft.count
            / order.interestStart().daysTo(holding.project.term.endFrom(order.interestStart()));
    return {{"prj_order_id", order.id},
            {"prj_id", holding.project.id},
            {"prj_name", holding.name()},
            {"order_mtime", dateText(order.time)},
            {"rate", percent(order.rate) + '%'},
            {"curr_time_limit", holding.termLeft.text()},
            {"expect_repay_time", dateText(holding.nextRepayment)},
            {"is_view", "1"},
            {"protcol_url", contract},
            {"is_have_repayplan", "1"},
            {"type", QString::number(int(state))},
            {"schedule", QString::number(elapsedPercent)},
            {"left_cash_times", QString::number(holding.timesLeft)},
            {"can_money", grouped(holding.maximumAt(order.rate))}};
}

QJsonObject loanRow(const Holding& holding, const Loan& loan, const QDateTime& now)
{
    const Fen raised = raisedFor(loan, now);
    // The rate and schedule of the holding's row are overwritten below; for a loan, schedule is
    // the percentage funded, not the part of the term elapsed.
    QJsonObject row = holdingRow(holding, loan.state);
    row["fid"] = loan.id;
    row["rate"] = percent(loan.rate) + '%';
    // The amount cannot be zero here: needLoan demands at least 100 yuan, and payOut runs only
    // once something has been raised.
    row["schedule"] = QString::number(raised * 100 / loan.amount);
    row["plan_cash_money"] = grouped(loan.amount);
    row["real_cash_money"] = grouped(raised);
    row["income"] = grouped(holding.incomeOf(loan));
    return row;
}

// No loan is ever in state CanCash, so that state yields only holdings and the other two only
// loans. A number outside the enum matches nothing and gives an empty list.
QList<QJsonObject> rowsIn(const Call& call, State state)
{
    QList<QJsonObject> rows;
    for (const Order* order : call.world.ordersOf(call.user())) {
        const Holding holding(call.world, *order);
        if (state == State::CanCash && holding.canBeCashed())
            rows << holdingRow(holding, state);
        for (const Loan& loan : call.world.state<Loans>()) {
            if (loan.orderId == order->id && loan.state == state)
                rows << loanRow(holding, loan, call.world.now());
        }
    }
    return rows;
}

Reply counts(Call& call)
{
    const auto count = [&](State state) { return QString::number(rowsIn(call, state).size()); };
    return Reply::ok(QJsonObject{
        {"can_cash", count(State::CanCash)}, {"cashing", count(State::Cashing)}, {"cashed", count(State::Cashed)}});
}

Reply list(Call& call)
{
    const QList<QJsonObject> rows = rowsIn(call, State(call.need("type").toInt()));
    const Page page(call.request, rows.size());
    QJsonObject data = page.json();
    data["list"] = page.slice(rows, std::identity());
    return Reply::ok(data);
}

Holding needHolding(const Call& call)
{
    const Holding holding(call.world, needOrder(call, "prj_order_id"));
    if (!holding.canBeCashed())
        throw Refusal{"该资产当前不可变现"};
    return holding;
}

QString rateRule()
{
    return QString("变现利率须在%1%至%2%之间").arg(percent(lowestRate), percent(highestRate));
}

Rate needRate(const Call& call)
{
    // A percentage has two decimals, like an amount.
    const qint64 rate = parseYuan(call.request["cash_rate"]).value_or(0);
    // An unreadable rate has become 0 and is refused here as too low.
    if (rate < lowestRate || rate > highestRate)
        throw Refusal{rateRule()};
    return Rate(rate);
}

// Leaves id and publishedAt unset for publish to fill in; the state is Cashing by default.
Loan needLoan(const Call& call, const Holding& holding)
{
    const Rate rate = needRate(call);
    const Fen amount = needAmount(call, "cash_money");
    if (amount < leastAmount)
        throw Refusal{QString("变现金额不能低于%1元").arg(brief(leastAmount))};
    // The ceiling depends on the rate, as interest must be covered too. At rate 1000 over 365
    // days, a free value of 1,000,000 fen allows 1,000,000 * 3,650,000 / 4,015,000 = 909,090.
    if (amount > holding.maximumAt(rate))
        throw Refusal{"变现金额不能大于可变现资产价值"};
    return {.orderId = holding.order.id, .amount = amount, .rate = rate, .term = holding.termLeft};
}

Reply maximum(Call& call)
{
    return Reply::ok(QJsonObject{{"max_cash_money", plain(needHolding(call).maximumAt(needRate(call)))}});
}

Reply prepare(Call& call)
{
    const Holding holding = needHolding(call);
    // Keeps the proposal within what needRate accepts: an order at 450 would be proposed at 500.
    const Rate proposedRate = std::clamp(holding.order.rate, lowestRate, highestRate);
    // Two literal zeros ask for a proposal, which is the whole maximum; anything else must pass
    // needLoan.
    const bool wantsProposal = call.request["cash_money"] == "0" && call.request["cash_rate"] == "0";
    const Loan loan = wantsProposal
        ? Loan{.amount = holding.maximumAt(proposedRate), .rate = proposedRate, .term = holding.termLeft}
        : needLoan(call, holding);
    const Fen interest = loan.interestOn(loan.amount);
    const Fen fee = Loan::feeOn(loan.amount);
    return Reply::ok(QJsonObject{{"prj_order_id", holding.order.id},
                                 {"prj_id", holding.project.id},
                                 {"original_show_prj_name", holding.name()},
                                 {"balance_rate", percent(proposedRate)},
                                 {"rate_tips", rateRule() + "，利率越高，募集越快"},
                                 {"max_cash_money", plain(holding.maximumAt(loan.rate))},
                                 {"cash_rate", percent(loan.rate)},
                                 {"curr_cash_money", plain(loan.amount)},
                                 {"payable_interest", plain(interest)},
                                 {"service_fee", plain(fee)},
                                 {"real_into_account_money", plain(loan.amount - fee)},
                                 {"real_income", plain(holding.incomeOf(loan))},
                                 {"sdt_left_time_money", plain(holding.freeValue - loan.amount - interest)},
                                 {"sdt_prj_name", holding.loanName()},
                                 {"repay_way_name", "到期还本付息"},
                                 {"protocol_name", "借款协议"},
                                 {"protocol_url", QString("/Index/Protocol/view?id=%1").arg(loanAgreementId)}});
}

Reply publish(Call& call)
{
    const Holding holding = needHolding(call);
    if (call.need("prj_id") != holding.project.id)
        throw Refusal{"项目与订单不符"};
    // Only echoed in the reply; the loan does not keep it.
    const QString name = call.need("sdt_prj_name");
    Loan loan = needLoan(call, holding);
    // The last check before the loan is stored, so a refusal leaves no loan behind.
    checkPayPassword(call.user(), call.need("cash_pwd"));

    loan.id = call.world.nextId();
    loan.publishedAt = call.world.now();
    call.world.state<Loans>() << loan;
    return Reply::ok(QJsonObject{{"id", loan.id},
                                 {"msg", "变现借款发布成功"},
                                 {"prj_name", "Rindo-" + name},
                                 {"sdt_prj_name", name},
                                 {"prj_order_id", loan.orderId}});
}

/// Stops the funding. What has been raised is paid out; a loan that has raised nothing leaves no trace.
Reply cancel(Call& call)
{
    Loans& loans = call.world.state<Loans>();
    const auto loan = std::ranges::find(loans, call.need("fid"), &Loan::id);
    // Another user's loan gets the same refusal as an unknown one. The test against end() must
    // come first, since the next one dereferences the iterator.
    if (loan == loans.end() || call.world.findOrder(loan->orderId)->uid != call.user().uid)
        throw Refusal{"变现记录不存在"};
    // Without this test a Cashed loan, whose raised sum is its amount, would be paid out a second
    // time.
    if (loan->state != State::Cashing)
        throw Refusal{"该笔变现已结束，无法取消"};
    if (raisedFor(*loan, call.world.now()) > 0)
        payOut(call.world, *loan);
    else
        loans.erase(loan);
    return Reply::ok({}, "取消成功");
}

const Paths paths([](Router& router) {
    // Without this hook, cancel could still find a fully funded loan in state Cashing.
    router.beforeEachRequest(payOutFundedLoans);
    router.get("FastCash/FastCashListCount", Access::SignedIn, counts);
    router.get("FastCash/FastCashList", Access::SignedIn, list);
    router.get("FastCash/settingRate", Access::SignedIn, maximum);
    router.get("FastCash/addCashInfo", Access::SignedIn, prepare);
    router.get("FastCash/doAddCash", Access::SignedIn, publish);
    router.get("FastCash/complete", Access::SignedIn, cancel);
});

} // namespace
} // namespace sandbox
