#pragma once

#include "platform/Json.h"

/// One period of an order's repayment plan.
struct RefundListModel {
    Text repay_periods, pri_interest, principal, yield, rest_principal, status, repay_date;
    JSON_FIELDS(repay_periods, pri_interest, principal, yield, rest_principal, status, repay_date)

    bool isRepaid() const { return status == "已还款" || status == "还款结束"; }
};

struct RefundModel {
    std::optional<QList<RefundListModel>> list;
    Text sum_pri_interest, sum_principal, sum_yield;
    JSON_FIELDS(list, sum_pri_interest, sum_principal, sum_yield)
};
