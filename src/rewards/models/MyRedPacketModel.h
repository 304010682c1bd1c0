#pragma once

#include "platform/Json.h"

struct MyRedPacketExtModel {
    Text bonus_type_name, prj_name, rule_id;
    JSON_FIELDS(bonus_type_name, prj_name, rule_id)
};

/// One movement of a red packet. "type" is 1 received and 2 spent; a received one's "status" is 1 valid and 2 expired.
struct MyRedPacketModel {
    Text status, type, amount, obj_id, obj_type, serial_no, ctime, fetch_time, memo;
    MyRedPacketExtModel ext;
    JSON_FIELDS(status, type, amount, obj_id, obj_type, serial_no, ctime, fetch_time, memo, ext)
};

struct MyRedPacketListModel {
    QList<MyRedPacketModel> list;
    Text total_page;
    JSON_FIELDS(list, total_page)
};
