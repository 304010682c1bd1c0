#pragma once

#include "records/models/TransferRecordModel.h"

/// How many projects the user holds in each status.
struct AInvestRecordModel {
    Text status_1, status_2, status_3, status_4, status_5;
    JSON_FIELDS(status_1, status_2, status_3, status_4, status_5)
};

struct InvestRecordListActivityModel {
    Text icon;
    JSON_FIELDS(icon)
};

using InvestRecordListProtcolUrlModel = RecordProtcolUrlModel;

/// One investment.
struct InvestRecordListModel {
    Text order_id, prj_id, prj_name, prj_type_display, prj_series, bid_status, rate, time_limit_view, repay_way_display,
        money, incoming, date_deal, date_next_repayment, reward_money_rate, reward_type_tips, icon_activity,
        is_have_contract, server_protocol, is_have_repayplan, worth_view, last_worth_view;
    /// For the pre-sale card.
    Text is_pre_sale, ctime_show, buy_time_show, money_show, time_limit_show, profit_show, status, repay_percent,
        icon_bianxian, can_bianxian, pre_protocol;
    bool is_float = false;
    /// Its project must not be opened.
    bool is_disabled = false;
    InvestRecordListActivityModel activity_ext_info;
    std::optional<InvestRecordListProtcolUrlModel> protcol_url;
    JSON_FIELDS(order_id, prj_id, prj_name, prj_type_display, prj_series, bid_status, rate, time_limit_view,
                repay_way_display, money, incoming, date_deal, date_next_repayment, reward_money_rate, reward_type_tips,
                icon_activity, is_have_contract, server_protocol, is_have_repayplan, worth_view, last_worth_view,
                is_pre_sale, ctime_show, buy_time_show, money_show, time_limit_show, profit_show, status, repay_percent,
                icon_bianxian, can_bianxian, pre_protocol, is_float, is_disabled, activity_ext_info, protcol_url)

    /// Bought before its project opened: it has a reservation date and a card of its own.
    bool isPreSale() const { return is_pre_sale.integer() == 1; }
    bool hasActivity() const { return icon_activity.integer() >= 1; }
    bool hasContract() const { return is_have_contract.integer() == 1; }
    bool hasRepayPlan() const { return is_have_repayplan.integer() == 1; }
    /// A floating-rate product has net values once its repayment has begun.
    bool hasNetValues() const
    {
        return is_float && bid_status.integer() > 3 && (worth_view.isPresent() || last_worth_view.isPresent());
    }
};

/// The principal and the earnings that are still to come.
struct InvestRecordInvestInfoModel {
    Text money_invest, will_profit_view;
    JSON_FIELDS(money_invest, will_profit_view)
};

struct InvestRecordNumPageModel {
    Text total;
    JSON_FIELDS(total)
};

/// One page of the record list.
struct InvestRecordModel {
    QList<InvestRecordListModel> list;
    InvestRecordInvestInfoModel my_invest_info;
    InvestRecordNumPageModel page;
    JSON_FIELDS(list, my_invest_info, page)
};
