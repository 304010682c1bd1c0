/*
 * Checks the withdrawal form from two sides. Two plain tests build WithdrawalDraft values by hand
 * and compare the message or the request fields that come out, while the fixture tests drive the
 * real screens by taps, typed text and wheel moves and then look at the draft, the visible texts
 * or the requests sent. Where a screen test needs an unusual answer, it scripts it before opening
 * the screen that will ask for it.
 */
#include "account/withdrawal/BankListViewController.h"
#include "account/withdrawal/ExtractMoneyView.h"
#include "support/AccountSteps.h"
#include "support/Paying.h"

using WithdrawalForm = AppTest;

namespace {

// Builds a saved card. Only the parts that the expectations vary are parameters, and the bank
// member is left at its default, so the fund account alone marks the entry as saved.
ExtractMoneyBankListModel card(const Text& shortNumber, const Text& branch, const Text& mcashoutAmount)
{
    return {.fund_account = ExtractMoneyFundAccountModel{.id = "7",
                                                         .bank = "ICBC",
                                                         .bank_name = "工商银行",
                                                         .sub_bank = branch,
                                                         .account_no = "6222020100001234",
                                                         .short_account_no = shortNumber,
                                                         .acount_name = "token",
                                                         .mcashoutAmount = mcashoutAmount}};
}

// The other kind of entry: a bank without a fund account, for which the form has to supply the
// card number and the branch.
const ExtractMoneyBankListModel bank{.bank = ExtractMoneyBankInfoModel{"CCB", "建设银行"}};

WithdrawalDraft shownDraft()
{
    // The view is looked up at each call, so the result tells the form's state at that moment. An
    // ExtractMoneyView must be on screen, as the pointer is used at once.
    return onScreen<ExtractMoneyView>()->draft();
}

} // namespace

TEST(WithdrawalDraft, namesTheFirstThingThatIsWrong)
{
    const QString tooMuch = "您输入的金额大于该次可提现的最大额度";
    // The second row lacks a card number too, yet the limit is named, so that check comes before
    // the one for the number. The last two numbers both bound the amount: 20000000.01 is below
    // 30,000,000 but above 20,000,000 and is refused, while for the saved card the second number,
    // 0, does not stop 1000 and the first stops 1000.01.
    const std::pair<WithdrawalDraft, QString> cases[] = {
        {{.amount = "5"}, "请选择银行卡"},
        {{.needsCardNumber = true, .amount = "5"}, tooMuch},
        {{bank, true, "", "", "5", 9, 9}, "请输入银行卡号"},
        {{bank, true, "62", "", "5", 9, 9}, "请选择开户行"},
        {{bank, true, "62", "支行", "0.00", 9, 9}, "请输入提现金额"},
        {{bank, true, "62", "支行", ".", 9, 9}, "请输入提现金额"},
        {{bank, true, "62", "支行", "20000000.01", 30'000'000, 20'000'000}, tooMuch},
        {{card("*1", "支行", "1"), false, "", "支行", "1000.01", 1000, 0}, tooMuch},
        {{card("*1", "支行", "1"), false, "", "支行", "1000", 1000, 0}, ""},
    };
    for (const auto& [draft, problem] : cases)
        EXPECT_EQ(draft.checkTxianInput(), problem) << draft.amount;
}

TEST(WithdrawalDraft, takesTheApplicationFromTheKindOfEntry)
{
    // An mcashoutAmount of 5 gives is_save_fund 0, and 0 or no value gives 1. The branch chosen on
    // the form replaces an empty one in the third row but not in the fourth, where the amount is
    // 5. In the name, the tail label goes in behind the star of *1234.
    const std::pair<ExtractMoneyBankListModel, QString> cases[] = {
        {card("*1234", "own", "5"), "工商银行*尾号1234|ICBC|own|token|7|0"},
        {card("*1234", "own", "0"), "工商银行*尾号1234|ICBC|own|token|7|1"},
        {card("*1234", "", {}), "工商银行*尾号1234|ICBC|chosen|token|7|1"},
        {card("", "", "5"), "工商银行尾号|ICBC||token|7|0"},
        {bank, "建设银行|CCB|chosen|typed|none|1"},
    };
    for (const auto& [entry, expected] : cases) {
        // The typed number reaches out_account_no only for the bank entry; a saved card sends its
        // acount_name there, here "token".
        const Params fields =
            WithdrawalDraft{.entry = entry, .cardNumber = "typed"}.applicationFields({.bank_name = "chosen"});
        QStringList values;
        // The default "none" tells a missing field from an empty one: the bank row has no
        // out_account_id at all, while the fourth row sends an empty sub_bank.
        for (const char* key : {"bank_name", "bank", "sub_bank", "out_account_no", "out_account_id", "is_save_fund"})
            values << fields.value(key, "none");
        EXPECT_EQ(values.join('|'), expected);
    }
}

TEST_F(WithdrawalForm, theKeypadStepsTheYuanAndLeavesWithTheScreen)
{
    openWithdrawal();
    tap("提现金额");
    // Each row goes on from the amount before it. The leading zero of 0500 is dropped; minus
    // leaves 500 alone, because a step is 1000 and the result would be negative; plus gives 1500;
    // of two points one is kept, giving 1500.7; minus then gives 500.7.
    const std::pair<QString, QString> steps[] = {
        {"0500", "500"}, {"-", "500"}, {"+", "1500"}, {"..7", "1500.7"}, {"-", "500.7"}};
    for (const auto& [keys, amount] : steps) {
        typeKeys(keys);
        EXPECT_EQ(shownDraft().amount, amount);
    }
    tap("返回");
    EXPECT_EQ(onScreen<CustomKeyboardViewNew>(), nullptr);
}

TEST_F(WithdrawalForm, withTheKeypadUpTheWithdrawButtonIsNeverCutAndOneScrollBringsItUp)
{
    enum Sight { whole, hidden, cut };
    const auto named = [](const QString& name) -> View* {
        for (View* view : onScreen<ExtractMoneyView>()->findAll<View>()) {
            if (view->spokenName() == name)
                return view;
        }
        return nullptr;
    };
    const auto sight = [&](const QString& name) {
        // The free band reaches from the top of the form to the top of the keypad. A view that
        // just touches an edge from inside is whole, one entirely beyond an edge is hidden, and
        // one that crosses an edge is cut.
        const qreal top = placeOnWindow(onScreen<ExtractMoneyView>()).top();
        const qreal keypadTop = placeOnWindow(onScreen<CustomKeyboardViewNew>()).top();
        const View* view = named(name);
        // A missing view counts as cut, which no expectation below accepts, so a lost button
        // cannot pass for a hidden one.
        if (!view)
            return cut;
        const QRectF place = placeOnWindow(view);
        if (place.top() >= top && place.bottom() <= keypadTop)
            return whole;
        return place.top() >= keypadTop || place.bottom() <= top ? hidden : cut;
    };
    // On the lowest screen the two don't fit above the keypad together: the field comes first, and the button waits
    // wholly under the keypad. A new card adds a row to the form.
    for (const QSize size : {QSize(375, 667), QSize(320, 480)}) {
        for (const bool newCard : {false, true}) {
            SCOPED_TRACE(testing::Message() << size.height() << " high, " << (newCard ? "new card" : "saved card"));
            // The size is set before the form is opened again, so each round lays it out from the
            // start at its own height.
            screenSize = size;
            quit();
            openWithdrawal();
            if (newCard) {
                // This entry has no saved card behind it, so the number and the branch must be
                // filled in, or the button would lead to a message instead of the fee request.
                pickEntry(1);
                type("卡号", "6222020100005678");
                openBranches();
                tap("确定");
            }
            tap("提现金额");
            typeKeys("1500");
            EXPECT_EQ(sight("提现金额"), whole);
            EXPECT_EQ(sight("免费提现"), size.height() < 667 ? hidden : whole);

            wheel(named("提现金额"), 3);
            ASSERT_EQ(sight("免费提现"), whole);
            // If the scroll had closed the keypad, the button would be in sight for the wrong
            // reason.
            ASSERT_NE(onScreen<CustomKeyboardViewNew>(), nullptr);
            // Tapping a point instead of a name shows that nothing lies over the button; the fee
            // request proves that the tap arrived.
            tapAt(placeOnWindow(named("免费提现")).center());
            EXPECT_EQ(lastSent("PayAccount/getCashoutFee")["money"], "1500");
        }
    }
}

TEST_F(WithdrawalForm, appliesTheEntryThatTheWheelShowsWithNothingOfTheLast)
{
    const QJsonObject bare{
        {"fund_account", QJsonObject{{"bank", "BOC"}, {"account_no", "62"}, {"mcashoutAmount", "0"}}}};
    // The service's first entry stays. The string and the empty object must be dropped, so that
    // bare stands at index 1 of the wheel and not at 3.
    service().script("PayAccount/getCashoutFundList", Fault::edited([&](QJsonObject& envelope) {
                         QJsonObject data = envelope["data"].toObject();
                         data["list"] = QJsonArray{data["list"].toArray().first(), "junk", QJsonObject(), bare};
                         envelope["data"] = data;
                     }));
    openWithdrawal();
    tap("银行");
    // A move that is cancelled must leave no trace in the choice that follows.
    pressKey(Qt::Key_Down);
    tap("取消");
    pickEntry(0);
    EXPECT_EQ(shownDraft().entry->bankCode(), "CMB");
    EXPECT_EQ(shownDraft().limit, 50'000);

    // bare has no branch and nothing to withdraw, so a branch or the limit of 50,000 left over
    // from the first card would show here.
    pickEntry(1);
    const WithdrawalDraft draft = shownDraft();
    EXPECT_EQ(draft.entry->bankCode(), "BOC");
    EXPECT_EQ(draft.branchName, "");
    EXPECT_EQ(draft.limit, 0);
    EXPECT_EQ(draft.cardNumber, "62");
    EXPECT_FALSE(findView("卡号")->isEnabled()) << "a saved card's number cannot be changed";
}

TEST_F(WithdrawalForm, leadsToTheRuleTheTelephoneAndThePastWithdrawals)
{
    openWithdrawal();
    tap("提现记录");
    EXPECT_TRUE(sees("待处理"));
    EXPECT_EQ(lastSent("PayAccount/getUserCashoutRecord")["p"], "1");
    tap("返回");
    tap("联系客服");
    tap("呼叫");
    EXPECT_EQ(outsideLog.openedUrls, QStringList{"tel:4000000000"});
    tap("同卡进出");
    EXPECT_EQ(topScreen()->title(), "Corvenna");
}

TEST_F(WithdrawalForm, theBankListHandsOverTheTickedBank)
{
    struct Receiver : DataExchangeDelegate {
        void setExchangeDataWithDic(const BankListItemModel& chosen) override { code = chosen.code; }
        QString code;
    } receiver;
    signIn();
    // Neither element is an object, so the list stays empty and confirming is refused for want of
    // a tick. The script serves one request; the second opening gets the sandbox's own banks.
    service().script("User/bank_list", Fault::answer(Reply::ok(QJsonArray{1, "x"})));
    open(new BankListViewController)->changeDatadelegate = &receiver;
    EXPECT_TRUE(sees("暂无数据"));
    tap("确定");
    EXPECT_TRUE(sees("请重新选择银行卡管理"));
    tap("确定");

    open(new BankListViewController)->changeDatadelegate = &receiver;
    tap("中国银行");
    tap("确定");
    EXPECT_EQ(receiver.code, "BOC");
}
