#pragma once

#include "platform/Json.h"

/// One notice count for each entry of the account menu.
struct WealthHomeTipNumModel {
    Text chongzhi, tixian, yuyue, bianxian, touzi, zijinjilu, shezhi, xiaoxi;
    JSON_FIELDS(chongzhi, tixian, yuyue, bianxian, touzi, zijinjilu, shezhi, xiaoxi)
};

/// The account summary, the answer of User/account. Its amounts are shown as they come.
struct WealthHomeModel {
    Text safe_level_label, amount_view, money_invest, will_profit_view, totalAccount, money_debt, total_profit;
    std::optional<WealthHomeTipNumModel> tip_num;
    Text recharge_reward, count_transfer, profit_view, repay_repay_date, totalReward;
    Text current_month, willrepay_prj_money_view, will_repay_total_amont;
    JSON_FIELDS(safe_level_label, amount_view, money_invest, will_profit_view, totalAccount, money_debt, total_profit,
                tip_num, recharge_reward, count_transfer, profit_view, repay_repay_date, totalReward, current_month,
                willrepay_prj_money_view, will_repay_total_amont)
};
