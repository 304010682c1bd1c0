/*
 * Takes withdrawals from the choice of card and the quote of fees to the application, its
 * cancelling and its record. apply() makes all its checks before it posts a negative ledger entry
 * and puts a Cashout at the head of the world's list. The records, cancel() and Allowance read
 * that same list, so a change of status also changes what is still free this month. Fees are kept
 * with the record, while the ledger entry carries the full amount asked for.
 */
#include "sandbox/Banks.h"
#include "sandbox/Checks.h"
#include "sandbox/Paging.h"

#include <QRegularExpression>

namespace sandbox {
namespace {

constexpr int freeTimesAMonth = 2;
constexpr Fen freeAmountAMonth = 10'000_yuan;
// Charged once per withdrawal when the month's free times are used up, whatever the amount.
constexpr Fen handlingFee = 2_yuan;
constexpr Fen leastAmount = 10_yuan;
constexpr Fen mostToNewCard = 20'000_yuan;

struct Fees {
    Fen handling = 0;
    Fen transfer = 0;
};

struct Cashout {
    // The order matters: Allowance counts everything up to Paid as used. The numbers themselves go
    // out as "status".
    enum Status { Pending = 1, Paid, Failed, Cancelled };

    LedgerEntry entry;
    BankCard card;
    Fees fees;
    Status status = Pending;

    // Withdrawals are negative in the ledger; this gives the positive amount.
    Fen amount() const { return -entry.amount; }
};

/// Every withdrawal, newest first. It starts with those of the ledger.
struct Cashouts {
    explicit Cashouts(World& world)
    {
        for (const LedgerEntry& entry : world.ledger) {
            if (entry.kind == LedgerEntry::Withdrawal) {
                // Counts dates, not hours: an entry from two dates ago is still pending, one from
                // three dates ago is paid.
                const bool isRecent = entry.time.daysTo(world.now()) < 3;
                // value(0) gives an empty card when the user has none saved. The ledger holds no
                // fees, so these records start with zero.
                all.prepend({entry,
                             world.findUser(entry.uid)->cards.value(0),
                             {},
                             isRecent ? Cashout::Pending : Cashout::Paid});
            } else if (entry.kind == LedgerEntry::Refund && !all.isEmpty() && all[0].amount() == entry.amount) {
                // A refund is matched only with the latest withdrawal read so far, and only if the
                // amounts are equal: -500 followed by +500 marks that withdrawal as failed.
                all[0].status = Cashout::Failed;
            }
        }
    }

    QList<Cashout> all;
};

// Returns pointers into the world's list, so that cancel() can change the record itself. They must
// not be kept past an insertion into that list. The order stays newest first.
QList<Cashout*> cashoutsOf(const Call& call)
{
    QList<Cashout*> own;
    for (Cashout& cashout : call.world.state<Cashouts>().all) {
        if (cashout.entry.uid == call.user().uid)
            own << &cashout;
    }
    return own;
}

// Searches only the caller's own withdrawals, so another user's id is answered as not found.
Cashout& needCashout(const Call& call)
{
    for (Cashout* cashout : cashoutsOf(call)) {
        if (cashout->entry.id == call.need("id"))
            return *cashout;
    }
    throw Refusal{"提现记录不存在"};
}

/// What is still free this month.
struct Allowance {
    explicit Allowance(const Call& call)
    {
        const QDate today = dayOf(call.world.now());
        for (const Cashout* cashout : cashoutsOf(call)) {
            // Failed and cancelled withdrawals give their share back. Going back by the day of the
            // month reaches the last day of the month before: the 15th of May less 15 days is the
            // 30th of April, so anything later is in this month.
            if (cashout->status <= Cashout::Paid && dayOf(cashout->entry.time) > today.addDays(-today.day())) {
                times = std::max(times - 1, 0);
                // Stops at zero: two withdrawals of 6,000 yuan take 10,000 to 4,000 and then to 0,
                // not to -2,000.
                amount = std::max<Fen>(amount - cashout->amount(), 0);
            }
        }
    }

    // The transfer fee is a thousandth of what exceeds the free amount: 5,000 yuan with 4,000
    // still free costs 1 yuan.
    Fees feesFor(Fen asked) const { return {times > 0 ? 0 : handlingFee, std::max<Fen>(asked - amount, 0) / 1000}; }

    // These are set before the constructor's body runs, which then counts down from the full
    // allowance.
    int times = freeTimesAMonth;
    Fen amount = freeAmountAMonth;
};

/// The app's keypad can leave "12." or "12.500". Whatever is less than a fen is not withdrawn.
Fen askedAmount(const Call& call)
{
    // Removes digits after the second decimal, or a dot at the end: "12.509" becomes "12.50",
    // while "12.5" stays as it is.
    static const QRegularExpression surplus(R"((?<=\.\d\d)\d+\z|\.\z)");
    const std::optional<Fen> amount = parseYuan(call.need("money").remove(surplus));
    if (!amount)
        throw Refusal{"请输入正确的金额"};
    return *amount;
}

// The uid followed by the card's place from 1, so the second card of uid "7" is "72". Ids are not
// stored and depend on the order of the cards; apply() adds new ones at the end, which leaves the
// others' ids alone.
QString cardId(const User& user, qsizetype index)
{
    return user.uid + QString::number(index + 1);
}

Reply fundList(Call& call)
{
    const User& user = call.user();
    checkVerified(user);
    QJsonArray list;
    for (const BankCard& card : user.cards) {
        // list.size() is the card's index only while the list holds nothing but cards, so the
        // banks have to be added afterwards.
        const QJsonObject account{{"id", cardId(user, list.size())},
                                  {"bank", card.bankCode},
                                  {"bank_name", card.bankName},
                                  {"sub_bank", card.branch},
                                  {"account_no", card.number},
                                  {"acount_name", card.number},
                                  {"short_account_no", " " + card.number.right(4)},
                                  {"cashoutAmount", grouped(user.balance)},
                                  {"mcashoutAmount", plain(user.balance)},
                                  {"freeze_cashout_amount", "0"}};
        list << QJsonObject{{"type", "card"}, {"fund_account", account}};
    }
    for (const QJsonValue& bank : data("banks").toArray())
        list << QJsonObject{{"type", "bank"}, {"bank", bank}};

    const Allowance free(call);
    return Reply::ok(QJsonObject{{"amount_use", plain(user.balance)},
                                 {"amount_use_view", grouped(user.balance)},
                                 {"freeCashout", grouped(std::min(user.balance, mostToNewCard))},
                                 {"free_money", grouped(free.amount)},
                                 {"free_tixian_times", QString::number(free.times)},
                                 {"is_has_bank", flag(!user.cards.isEmpty())},
                                 {"list", list}});
}

Reply fee(Call& call)
{
    // Uses the same parsing and allowance as apply(), so quote and charge agree as long as no
    // other withdrawal comes between. The money left is not shown below zero when the fees exceed
    // a small amount.
    const Fen amount = askedAmount(call);
    const Fees fees = Allowance(call).feesFor(amount);
    return Reply::ok(QJsonObject{{"money", plain(std::max<Fen>(amount - fees.handling - fees.transfer, 0))},
                                 {"cash_fee", plain(fees.handling)},
                                 {"fee", plain(fees.transfer)}});
}

QString chosenBranch(const Call& call)
{
    // The id is looked up among the branches of the chosen bank and place, and must lead to the
    // name sent with it.
    const QString name =
        branchesOf(call.need("bank"), call.need("temp_pcode"), call.need("code")).value(call.need("sub_bank_id"));
    if (name != call.need("sub_bank"))
        throw Refusal{"开户行与银行不符"};
    return name;
}

BankCard savedCard(const Call& call)
{
    const User& user = call.user();
    for (qsizetype index = 0; index < user.cards.size(); ++index) {
        // A copy: a branch chosen for a card without one reaches the user's own card only if
        // apply() is asked to save it.
        BankCard card = user.cards[index];
        // Id, number and bank must all agree, since the id alone only gives a place in the list.
        if (cardId(user, index) != call.need("out_account_id") || card.number != call.need("out_account_no")
            || card.bankCode != call.need("bank"))
            continue;
        if (card.branch.isEmpty())
            card.branch = chosenBranch(call);
        return card;
    }
    throw Refusal{"银行卡不存在"};
}

BankCard newCard(const Call& call, Fen amount)
{
    static const QRegularExpression cardNumber(R"(\A[0-9]{16,19}\z)");
    if (!cardNumber.match(call.need("out_account_no")).hasMatch())
        throw Refusal{"银行卡号不正确"};
    if (amount > mostToNewCard)
        throw Refusal{"超出新卡的提现额度"};
    return {call.need("bank"), bankName(call.need("bank")), call.need("out_account_no"), chosenBranch(call)};
}

Reply apply(Call& call)
{
    User& user = call.user();
    checkVerified(user);
    checkPayPassword(user, call.password("payPwd"));
    const Fen amount = askedAmount(call);
    if (amount < leastAmount)
        throw Refusal{QString("单笔提现金额不能低于%1元").arg(brief(leastAmount))};
    // The presence of the id field tells a saved card from a new one. The limit for new cards
    // applies only to the latter.
    const BankCard card = call.request.fields.contains("out_account_id") ? savedCard(call) : newCard(call, amount);
    // Must come before the new record, or the withdrawal would use up its own allowance: with one
    // free time left, it would be charged. It also makes sure that the list has been built from
    // the ledger before post(); built later, it would hold this withdrawal twice.
    const Fees fees = Allowance(call).feesFor(amount);

    const QString remark = QString("提现至%1(尾号%2)").arg(card.bankName, card.number.right(4));
    const LedgerEntry entry = call.world.post(user, LedgerEntry::Withdrawal, -amount, remark);
    call.world.state<Cashouts>().all.prepend({entry, card, fees});
    // Looks for the card by number, so a known one is replaced, now with its branch, and only an
    // unknown one is added.
    if (call.request["is_save_fund"] == "1") {
        const auto known = std::ranges::find(user.cards, card.number, &BankCard::number);
        (known == user.cards.end() ? user.cards.emplace_back() : *known) = card;
    }
    const QString arrival = dateText(call.world.now().addDays(1));
    return Reply::ok(QJsonObject{{"remark", QString("预计%1 24:00前到账").arg(arrival)}}, "提现申请已提交");
}

Reply cancel(Call& call)
{
    Cashout& cashout = needCashout(call);
    // A cancelled withdrawal is no longer pending, so asking twice does not refund twice.
    if (cashout.status != Cashout::Pending)
        throw Refusal{"该笔提现已处理，不能取消"};
    // Returns the full amount including fees, as that is what was posted.
    call.world.post(call.user(), LedgerEntry::Refund, cashout.amount(), "取消提现退回");
    cashout.status = Cashout::Cancelled;
    return Reply::ok(QJsonObject(), "提现已取消");
}

QJsonObject cashoutJson(const Cashout* cashout)
{
    // Only paid and failed withdrawals show a time of dealing, set one day after the application.
    // Pending and cancelled ones leave it empty.
    const bool isDealtWith = cashout->status == Cashout::Paid || cashout->status == Cashout::Failed;
    // Used for both the list and the single record. "sub_bank" drops the bank's name from the
    // branch, on a copy because remove() changes the string it is called on.
    return {{"id", cashout->entry.id},
            {"status", QString::number(cashout->status)},
            {"ctime", timeText(cashout->entry.time)},
            {"amount", grouped(cashout->amount())},
            {"fuwu_fee", plain(cashout->fees.transfer)},
            {"tixian_fee", plain(cashout->fees.handling)},
            {"bank", cashout->card.bankCode},
            {"bank_name", cashout->card.bankName},
            {"sub_bank", QString(cashout->card.branch).remove(cashout->card.bankName)},
            {"out_account_no", masked(cashout->card.number, 4, 4)},
            {"deal_time", isDealtWith ? timeText(cashout->entry.time.addDays(1)) : ""},
            {"deal_bak", cashout->status == Cashout::Failed ? "银行系统维护，款项已退回" : ""}};
}

Reply records(Call& call)
{
    const QList<Cashout*> own = cashoutsOf(call);
    const Page page(call.request, own.size());
    const QJsonArray rows = page.slice(own, cashoutJson);
    // A page without rows sends an empty string in place of an empty array.
    return Reply::ok(QJsonObject{{"data", rows.isEmpty() ? QJsonValue("") : rows}, {"totalPages", page.last()}});
}

const Paths paths([](Router& router) {
    router.get("PayAccount/getCashoutFundList", Access::SignedIn, fundList);
    router.get("PayAccount/getCashoutFee", Access::SignedIn, fee);
    router.post("PayAccount/applyCashout", Access::SignedIn, apply);
    router.post("PayAccount/cancelCashout", Access::SignedIn, cancel);
    router.get("PayAccount/getUserCashoutRecord", Access::SignedIn, records);
    router.get("PayAccount/getUserCashoutDetail", Access::SignedIn,
               [](Call& call) { return Reply::ok(cashoutJson(&needCashout(call))); });
});

} // namespace
} // namespace sandbox
