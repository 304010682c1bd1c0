#pragma once

#include "platform/Json.h"

/// The user's current appointment: a standing order for automatic bids.
struct AppointRecordModel {
    Text id, appoint_day, appoint_rate, prj_type_show;
    JSON_FIELDS(id, appoint_day, appoint_rate, prj_type_show)
};

/// The figures of the appointment zone.
struct AppointProductModel {
    bool is_has_appoint = false;
    /// The zone is full and takes no new application.
    bool is_limit_apply = false;
    Text min_avg_rate, max_avg_rate, time_limit_min, time_limit_max, prj_type, succ_amount, succ_count, uid_count;
    /// The user's own totals.
    Text appoint_success_amount, appoint_success_num;
    AppointRecordModel appoint_record;
    JSON_FIELDS(is_has_appoint, is_limit_apply, min_avg_rate, max_avg_rate, time_limit_min, time_limit_max, prj_type,
                succ_amount, succ_count, uid_count, appoint_success_amount, appoint_success_num, appoint_record)
};

/// One row of the records. Its amount comes with its unit.
struct AppointModel {
    Text id, ctime, appoint_money, status, status_show;
    JSON_FIELDS(id, ctime, appoint_money, status, status_show)
};

struct AppointListModel {
    QList<AppointModel> list;
    JSON_FIELDS(list)
};

/// A project in which an appointment has invested.
struct AppointPrjModel {
    Text prj_id, invest_money, invest_time;
    JSON_FIELDS(prj_id, invest_money, invest_time)
};

struct AppointDetailModel {
    Text id, ctime, appoint_money, appoint_rate, appoint_time_limit, appoint_income_rate, status, status_show;
    Text is_limit_apply;
    /// What has been matched so far, and when last.
    Text amount, etime;
    QList<AppointPrjModel> prj_list;
    JSON_FIELDS(id, ctime, appoint_money, appoint_rate, appoint_time_limit, appoint_income_rate, status, status_show,
                is_limit_apply, amount, etime, prj_list)

    bool isActive() const { return status.integer() == 1 || status.integer() == 2; }
    bool hasEnded() const { return status.integer() == 3 || status.integer() == 4; }
};
