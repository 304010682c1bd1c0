#pragma once

#include "platform/Json.h"

/// One bid on a project.
struct InestRecModel {
    Text uname, money, ctime, is_appoint, is_pre_sale;
    JSON_FIELDS(uname, money, ctime, is_appoint, is_pre_sale)
};

struct InestRecPageModel {
    qint64 current_page = 0, total = 0, total_page = 0;
    JSON_FIELDS(current_page, total, total_page)
};

/// One page of bids.
struct InestRecListModel {
    QList<InestRecModel> list;
    InestRecPageModel page;
    JSON_FIELDS(list, page)
};
