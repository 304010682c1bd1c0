#pragma once

#include "platform/Json.h"

/// The user's bid-opening reminder for a project.
struct FinancialRemindModel {
    bool is_available = false;
    Text remind_id;
    JSON_FIELDS(is_available, remind_id)
};

/// A project as the detail screens show it and the invest bar sells it. Rates and percentages carry no percent sign,
/// amounts are in yuan, and times are in seconds.
struct FinancialDetailModel {
    Text prj_id, prj_name, prj_type_display, prj_business_type_name, prj_series;
    qint64 activity_id = 0;

    /// `rate` is the upper page's yield; `year_rate` that of the classic body, the calculator and the pay sheet.
    Text rate, year_rate, reward_money_rate, wanyuan_profit_total_view;
    bool is_float = false;

    Text time_limit, time_limit_num, time_limit_unit, time_limit_comment;
    Text is_extend, uni_symbol, time_limit_extend, time_limit_extend_unit, mactchqixian;
    bool ismoenymatch = false;

    Text demand_amount, remaining_amount, schedule, invest_count;
    /// The limits as display texts with thousands separators, and as plain numbers.
    Text min_bid_amount, max_bid_amount, min_bid_amount_raw, max_bid_amount_raw, step_bid_amount;

    /// `bid_status` is 1 before the opening or in pre-sale, and 2 while open.
    Text bid_status, bid_status_display, is_biding, start_bid_time_diff, end_bid_time_diff;
    bool is_balance_less = false;
    /// Always there, so that a confirmed reminder has a place even when the answer named none.
    FinancialRemindModel remind;

    bool is_pre_sale = false;
    bool is_sale_over = false;
    Text pre_sale_schedule, rest_remaind_amount;

    Text repay_way, value_date, is_have_repay_plan, guarantor_num, safety_guarantee_tip;

    /// Set by the classic screen, not by the service: the project is shown as part of a promotion.
    bool isdoubleweb = false;

    JSON_FIELDS(prj_id, prj_name, prj_type_display, prj_business_type_name, prj_series, activity_id, rate, year_rate,
                reward_money_rate, wanyuan_profit_total_view, is_float, time_limit, time_limit_num, time_limit_unit,
                time_limit_comment, is_extend, uni_symbol, time_limit_extend, time_limit_extend_unit, mactchqixian,
                ismoenymatch, demand_amount, remaining_amount, schedule, invest_count, min_bid_amount, max_bid_amount,
                min_bid_amount_raw, max_bid_amount_raw, step_bid_amount, bid_status, bid_status_display, is_biding,
                start_bid_time_diff, end_bid_time_diff, is_balance_less, remind, is_pre_sale, is_sale_over,
                pre_sale_schedule, rest_remaind_amount, repay_way, value_date, is_have_repay_plan, guarantor_num,
                safety_guarantee_tip)

    /// The amount range that the invest bar shows. Only the exact "0" means that there is no maximum.
    QString investNorm() const
    {
        if (max_bid_amount == "0")
            return QString("%1+").arg(min_bid_amount_raw);
        return QString("%1-%2").arg(QString(min_bid_amount_raw), QString(max_bid_amount_raw));
    }

    /// The invest bar's mode: 0 balance too low, 1 amount entry, 2 countdown to the opening, 3 closed, 4 closed with
    /// the service's words.
    int operateShareType() const
    {
        enum { BalanceTooLow, AmountEntry, Countdown, Closed, ClosedWithStatus };
        const qint64 status = bid_status.integer();
        if (status == 4)
            return ClosedWithStatus;
        if ((status != 1 && status != 2) || (is_pre_sale && is_sale_over))
            return Closed;
        if (status == 1 && !is_pre_sale)
            return start_bid_time_diff.integer() > 0 ? Countdown : AmountEntry;
        return is_balance_less ? BalanceTooLow : AmountEntry;
    }
};
