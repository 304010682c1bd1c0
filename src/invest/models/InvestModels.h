#pragma once

#include "platform/Json.h"

/// The answer of the pre-buy check.
struct InvestProspectModel {
    Text benxi, is_float, bid_status, income;
    bool is_pre_sale = false;
    bool is_tips = false;
    Text protocol_id, protocol_name, server_protocol, tatalReward, tips_error, usemoney;
    QJsonObject reward_info;
    JSON_FIELDS(benxi, is_float, bid_status, income, is_pre_sale, is_tips, protocol_id, protocol_name, server_protocol,
                tatalReward, tips_error, usemoney, reward_info)
};

/// The answer of a committed investment.
struct InvestPayModel {
    Text order_id, status, money, bonus_money, invest_count, free_money, free_tixian_times;
    Text prj_name, prj_type_display, prj_business_type_name, remaining_amount, repay_way;
    Text start_bid_date, date_incoming, date_first_repayment, last_repay_date;
    bool is_pre_sale = false;
    bool is_has_appoint = false;
    bool is_view_auto_icon = false;
    bool can_shake = false;
    /// The activity page.
    bool if_open = false;
    Text open_url, open_url_title;
    /// The gift to share.
    Text bonustitle, shareurl, sharecontent, sharelogoico, sharelogoimg;
    JSON_FIELDS(order_id, status, money, bonus_money, invest_count, free_money, free_tixian_times, prj_name,
                prj_type_display, prj_business_type_name, remaining_amount, repay_way, start_bid_date, date_incoming,
                date_first_repayment, last_repay_date, is_pre_sale, is_has_appoint, is_view_auto_icon, can_shake,
                if_open, open_url, open_url_title, bonustitle, shareurl, sharecontent, sharelogoico, sharelogoimg)
};

/// An investment's result as display texts.
struct InvestSuccesModel {
    Text investAmountStr, beginCalculateProfitStr, firstProfitComeStr, free_money, isyushou, starttime;
    Text is_has_appoint, is_view_auto, open_url, open_url_title, shareWebUrl, orderid, if_open, is_pre_sale;
    bool shouldShake = false;
    JSON_FIELDS(investAmountStr, beginCalculateProfitStr, firstProfitComeStr, free_money, isyushou, starttime,
                is_has_appoint, is_view_auto, open_url, open_url_title, shareWebUrl, orderid, if_open, is_pre_sale,
                shouldShake)
};

/// What is shared of a red packet that was won.
struct SharkModel {
    Text content, desc, qrcode, title, url;
    JSON_FIELDS(content, desc, qrcode, title, url)
};

/// Whether a project, or an answer about one, is bought in advance of its opening.
template <class Project>
bool isPreBuy(const Project& project)
{
    return project.is_pre_sale && project.bid_status == "1";
}
