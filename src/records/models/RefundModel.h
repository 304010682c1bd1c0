#pragma once

#include "detail/models/RepaylistModel.h"

/// One period of an order's repayment plan, which the service writes like a project's.
using RefundListModel = RepaylistDataModel;

struct RefundModel {
    std::optional<QList<RefundListModel>> list;
    Text sum_pri_interest, sum_principal, sum_yield;
    JSON_FIELDS(list, sum_pri_interest, sum_principal, sum_yield)
};
