#pragma once

#include "platform/Json.h"

/// One period of a repayment plan.
struct RepaylistDataModel {
    Text repay_periods, repay_date, pri_interest, principal, yield, rest_principal, status;
    JSON_FIELDS(repay_periods, repay_date, pri_interest, principal, yield, rest_principal, status)

    bool isPaid() const { return status == "还款结束" || status == "已还款"; }
    /// Whether the service sent words where the amount belongs, as it does for interest that is not known yet.
    bool isInWords() const
    {
        return !pri_interest.isEmpty() && pri_interest.back().unicode() > 0x4E00
            && pri_interest.back().unicode() < 0x9FFF;
    }
};

/// A repayment plan: its totals, the amount and term that it is computed for, and its periods in three groups.
struct RepaylistModel {
    Text sum_pri_interest, sum_principal, sum_yield, sum_rest_principal, money, time_limit;
    std::optional<QJsonObject> list;
    JSON_FIELDS(sum_pri_interest, sum_principal, sum_yield, sum_rest_principal, money, time_limit, list)

    QList<RepaylistDataModel> periods() const
    {
        QList<RepaylistDataModel> all;
        for (const char* group : {"5", "6", "7"})
            all << fromJson<QList<RepaylistDataModel>>(list.value_or(QJsonObject()).value(group));
        return all;
    }
};
