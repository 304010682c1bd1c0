#pragma once

#include "platform/Json.h"

/// A loan against a holding, as the service has prepared it. The app shows these terms and never computes them.
struct BianXianFirstModel {
    /// The holding, and what it offers.
    Text prj_order_id, original_show_prj_name, balance_rate, rate_tips, max_cash_money;
    /// The terms for the rate and the amount that were asked.
    Text cash_rate, curr_cash_money, payable_interest, prj_id, protocol_name, protocol_url, real_income,
        real_into_account_money, repay_way_name, sdt_left_time_money, sdt_prj_name, service_fee;
    JSON_FIELDS(prj_order_id, original_show_prj_name, balance_rate, rate_tips, max_cash_money, cash_rate,
                curr_cash_money, payable_interest, prj_id, protocol_name, protocol_url, real_income,
                real_into_account_money, repay_way_name, sdt_left_time_money, sdt_prj_name, service_fee)

    QString rateText() const { return cash_rate.decimal().toFixed(2) + '%'; }
};

/// The review reads the same answer.
using BianXianConfirmModel = BianXianFirstModel;

/// A loan that has been published.
struct BianXianSuccessModel {
    Text msg, prj_name, prj_order_id;
    JSON_FIELDS(msg, prj_name, prj_order_id)
};
