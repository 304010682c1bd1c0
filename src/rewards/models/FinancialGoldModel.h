#pragma once

#include "platform/Json.h"

/// What the user holds in trial money, which some screens call financial gold. All in yuan.
struct FinancialGoldModel {
    /// The earnings that can be moved to the account now.
    Text bonus_stay_total;
    Text myTyj;
    /// The earnings still to come.
    Text myYield;
    JSON_FIELDS(bonus_stay_total, myTyj, myYield)
};

/// Trial money received. "mstatus" is 1 in use, 2 used and 3 expired; "info" says the same in words.
struct FinancialGoldEarnRecordModel {
    Text source, ctime, money, mstatus, tyj_time_limit, tyj_expire_time, info;
    JSON_FIELDS(source, ctime, money, mstatus, tyj_time_limit, tyj_expire_time, info)
};

struct FinancialGoldEarnRecordListModel {
    std::optional<QList<FinancialGoldEarnRecordModel>> list;
    Text total_page;
    JSON_FIELDS(list, total_page)
};

/// An investment made with trial money. "status" is 1 while its earnings are still to come; "info" explains them.
struct FinancialGoldInvestRecordModel {
    Text prj_name, muji_day, year_rate, money, status, yield, info, ctime;
    JSON_FIELDS(prj_name, muji_day, year_rate, money, status, yield, info, ctime)
};

struct FinancialGoldInvestRecordListModel {
    /// The earnings still to come, over all pages.
    Text sum_yield;
    std::optional<QList<FinancialGoldInvestRecordModel>> list;
    Text total_page;
    JSON_FIELDS(sum_yield, list, total_page)
};
