#pragma once

#include "platform/Json.h"

/// The activity that a project takes part in.
struct FinancialPageModel {
    Text icon;
    JSON_FIELDS(icon)
};

/// The user's reminder of a project's opening.
struct FinancialbillModel {
    Text is_available, remind_id;
    JSON_FIELDS(is_available, remind_id)
};

/// A project as a row of Invest/plist.
struct FinancialManageModle {
    Text id, prj_name, prj_type_name, bid_status, year_rate, is_rate_yellow, wanyuanProfit;
    Text time_limit, time_limit_unit_view, uni_symbol, time_limit_extend, time_limit_extend_unit;
    Text min_bid_amount_raw, min_bid_amount_name, max_bid_amount, max_bid_amount_raw, max_bid_amount_name,
        max_bid_amount_view;
    Text schedule, demand_amount_value, demand_amount_unit, remaining_amount_view, invest_count, start_bid_time_diff;
    Text is_sale_over, pre_sale_schedule, rest_remaind_amount, activity_id, is_xzd, is_new;
    bool is_extend = false;
    bool is_pre_sale = false;
    std::optional<FinancialPageModel> activity_ext_info;
    FinancialbillModel remind;
    JSON_FIELDS(id, prj_name, prj_type_name, bid_status, year_rate, is_rate_yellow, wanyuanProfit, time_limit,
                time_limit_unit_view, uni_symbol, time_limit_extend, time_limit_extend_unit, min_bid_amount_raw,
                min_bid_amount_name, max_bid_amount, max_bid_amount_raw, max_bid_amount_name, max_bid_amount_view,
                schedule, demand_amount_value, demand_amount_unit, remaining_amount_view, invest_count,
                start_bid_time_diff, is_sale_over, pre_sale_schedule, rest_remaind_amount, activity_id, is_xzd, is_new,
                is_extend, is_pre_sale, activity_ext_info, remind)

    bool isWaiting() const { return bid_status.integer() == 1; }
    bool isOpen() const { return bid_status.integer() == 2; }

    /// "30天", or with its extension "30天+5天".
    QString term() const
    {
        const QString extension = is_extend ? uni_symbol + time_limit_extend + time_limit_extend_unit : QString();
        return time_limit + time_limit_unit_view + extension;
    }
    /// "100-5000", or "100+" without a maximum, from the given wording of the two limits.
    QString limits(const QString& least, const QString& most) const
    {
        return max_bid_amount.integer() ? least + '-' + most : least + '+';
    }
    QString limits() const { return limits(min_bid_amount_raw, max_bid_amount_raw); }
};

/// The older lists' name for the same row.
using FinancialModel = FinancialManageModle;

/// A page of Invest/plist.
struct ProjectPage {
    QList<FinancialManageModle> list;
    Text total_page;
    JSON_FIELDS(list, total_page)
};
