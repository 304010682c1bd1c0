#pragma once

#include "platform/Json.h"

/// A bank to whose cards money can be withdrawn.
struct ExtractMoneyBankInfoModel {
    Text code, name;
    JSON_FIELDS(code, name)
};

/// A saved card.
struct ExtractMoneyFundAccountModel {
    Text id, bank, bank_name, sub_bank, account_no, short_account_no;
    /// What a withdrawal sends back to name the card.
    Text acount_name;
    /// The most that the card may take this time.
    Text cashoutAmount;
    /// "0" marks a card that is handled like a new one.
    Text mcashoutAmount;
    Text freeze_cashout_amount;
    JSON_FIELDS(id, bank, bank_name, sub_bank, account_no, short_account_no, acount_name, cashoutAmount, mcashoutAmount,
                freeze_cashout_amount)
};

/// One choice of the withdrawal form: a saved card, or else a bank for a new card.
struct ExtractMoneyBankListModel {
    std::optional<ExtractMoneyBankInfoModel> bank;
    std::optional<ExtractMoneyFundAccountModel> fund_account;
    JSON_FIELDS(bank, fund_account)

    bool isUsable() const { return fund_account || bank; }
    bool isNewCard() const { return !fund_account || fund_account->mcashoutAmount == "0"; }
    QString bankCode() const { return fund_account ? fund_account->bank : bank ? bank->code : Text(); }
    QString title() const
    {
        if (!fund_account)
            return bank ? bank->name : Text();
        const QString number = fund_account->short_account_no;
        return QString("%1%2尾号%3").arg(fund_account->bank_name, number.left(1), number.mid(1));
    }
};

/// The answer of PayAccount/getCashoutFundList.
struct ExtractMoneyFundInfoModel {
    Text amount_use_view, free_money, free_tixian_times, is_has_bank;
    /// The most that a new card may take.
    Text freeCashout;
    QList<ExtractMoneyBankListModel> list;
    JSON_FIELDS(amount_use_view, free_money, free_tixian_times, is_has_bank, freeCashout, list)
};

/// The answer of PayAccount/getCashoutFee: what arrives on the card, the fee and the transfer cost.
struct ExtractMoneyActualMoneyModel {
    Text money, cash_fee, fee;
    JSON_FIELDS(money, cash_fee, fee)
};
