#pragma once

#include "platform/Json.h"

/// One page of withdrawals, recharges or fund flows.
template <class Row>
struct MoneyRecordPage {
    /// The service puts a text here when there are no more records.
    std::optional<QList<Row>> data;
    Text totalPages;
    JSON_FIELDS(data, totalPages)

    QList<Row> rows() const { return data.value_or(QList<Row>()); }
    qint64 lastPage() const { return data ? totalPages.integer() : 0; }
};

namespace WithdrawalStatus {

enum { Pending = 1, Paid, Failed, Cancelled };

/// Empty for an unknown status.
inline QString name(const Text& status)
{
    return QStringList{"待处理", "成功", "失败", "取消"}.value(status.integer() - Pending);
}

} // namespace WithdrawalStatus

struct ExtractMoneyListModel {
    Text id, bank, out_account_no, amount, ctime, status;
    JSON_FIELDS(id, bank, out_account_no, amount, ctime, status)
};

struct ExtractMoneyDetailModel {
    Text id, ctime, status, amount, fuwu_fee, tixian_fee, bank_name, sub_bank, deal_time, deal_bak;
    JSON_FIELDS(id, ctime, status, amount, fuwu_fee, tixian_fee, bank_name, sub_bank, deal_time, deal_bak)
};

namespace RechargeStatus {

inline constexpr auto succeeded = "2";
inline constexpr auto failed = "3";

} // namespace RechargeStatus

struct RechargeListModel {
    Text id, amount, ctime, status;
    JSON_FIELDS(id, amount, ctime, status)
};

struct RechargeDetailModel {
    Text amount, real_amount, bank_name, ctime, status, bak, channel, ticket_no, verifytime, deal_bak;
    JSON_FIELDS(amount, real_amount, bank_name, ctime, status, bak, channel, ticket_no, verifytime, deal_bak)
};

/// One movement of money on the account.
struct IncomeRecordModel {
    /// The kind of movement, 1 to 8.
    Text status;
    Text ctime, remark;
    /// The amount, and whether it came in (1), went out (2) or was frozen (3).
    Text money_change, show_type;
    /// The amount released from freezing, and its look.
    Text money_change1, show_type1;
    /// The balance afterwards.
    Text amount;
    JSON_FIELDS(status, ctime, remark, money_change, show_type, money_change1, show_type1, amount)
};

/// The answer of PayAccount/fundRecordIndex.
struct FundRecordModel {
    /// What the user can withdraw now.
    Text user_fund_account;
    JSON_FIELDS(user_fund_account)
};
