/*
 * Decides whether a withdrawal can be submitted and turns it into request fields. The checks stop
 * at the first failure. The fields start out as for a newly entered card and are then corrected
 * from the stored card, if the entry has one.
 */
#include "account/withdrawal/WithdrawalDraft.h"

QString WithdrawalDraft::checkTxianInput() const
{
    const QString tooMuch = "您输入的金额大于该次可提现的最大额度";
    const Decimal value = Decimal::leading(amount);
    // Only a form that asks for the card number compares with the balance, and it does so before
    // the other checks. With a balance of 500 and a limit of 300, 600 fails here even with no bank
    // chosen, while 400 gets through to the limit at the end.
    if (needsCardNumber && value > balance)
        return tooMuch;
    if (!entry)
        return "请选择银行卡";
    if (needsCardNumber && cardNumber.isEmpty())
        return "请输入银行卡号";
    if (branchName.isEmpty())
        return "请选择开户行";
    if (value == 0)
        return "请输入提现金额";
    return value > limit ? tooMuch : QString();
}

Params WithdrawalDraft::applicationFields(const BranchChoice& branch) const
{
    const ExtractMoneyBankListModel target = entry.value_or(ExtractMoneyBankListModel());
    Params fields{{"bak", ""},
                  {"free_times", "1"},
                  {"money", amount},
                  {"use_reward_money", "1"},
                  {"is_default", "0"},
                  {"bank_name", target.title()},
                  {"bank", target.bankCode()},
                  {"sub_bank", branch.bank_name},
                  {"out_account_no", cardNumber},
                  {"is_save_fund", "1"},
                  {"code", branch.city_id},
                  {"temp_pcode", branch.pcode_id},
                  {"sub_bank_id", branch.zhibankcode}};
    if (const auto& card = target.fund_account) {
        // A stored card that has a short number but no branch takes the branch just chosen, so
        // `sub_bank` and `is_save_fund` keep the values set above.
        const bool gainsBranch = !target.isNewCard() && !card->short_account_no.isEmpty() && card->sub_bank.isEmpty();
        fields["out_account_no"] = card->acount_name;
        if (!card->id.isEmpty())
            fields["out_account_id"] = card->id;
        if (!gainsBranch)
            fields["sub_bank"] = card->sub_bank;
        if (!gainsBranch && !target.isNewCard())
            fields["is_save_fund"] = "0";
    }
    return fields;
}
