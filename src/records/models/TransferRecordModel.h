#pragma once

#include "platform/Json.h"

/// Where a holding stands in liquidation: the "type" of a list and of each of its rows.
enum class TransferState { CanCash = 1, Cashing, Cashed };

/// How many holdings are in each state.
struct TransferRecordModel {
    Text can_cash, cashed, cashing;
    JSON_FIELDS(can_cash, cashed, cashing)

    Text countOf(TransferState state) const
    {
        return state == TransferState::CanCash ? can_cash : state == TransferState::Cashing ? cashing : cashed;
    }
};

/// Names a contract. The app hands it back to the service unread.
struct RecordProtcolUrlModel {
    Text fun, name, type, id;
    JSON_FIELDS(fun, name, type, id)
};

/// One holding in a liquidation list.
struct TransferRecordListModel {
    Text prj_order_id, order_mtime, prj_id, rate, curr_time_limit, expect_repay_time, prj_name, is_view,
        is_have_repayplan, type, schedule, left_cash_times, can_money, plan_cash_money, real_cash_money, income;
    /// The liquidation under way.
    Text fid;
    std::optional<RecordProtcolUrlModel> protcol_url;
    JSON_FIELDS(prj_order_id, order_mtime, prj_id, rate, curr_time_limit, expect_repay_time, prj_name, is_view,
                is_have_repayplan, type, schedule, left_cash_times, can_money, plan_cash_money, real_cash_money, income,
                fid, protcol_url)

    bool isIn(TransferState state) const { return type.integer() == int(state); }
    bool hasContract() const { return is_view.integer() > 0; }
    bool hasRepayPlan() const { return is_have_repayplan.integer() == 1; }
};

struct TransferRecordPageModel {
    QList<TransferRecordListModel> list;
    Text total, total_page;
    JSON_FIELDS(list, total, total_page)
};
