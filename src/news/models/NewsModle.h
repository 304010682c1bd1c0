/*
 * Holds the messages and their page counts as decoded from JSON. The type 31 that marks an opening
 * reminder is the same value the message list sends for its second filter.
 */
#pragma once

#include "platform/Json.h"

/// One message to the signed-in user.
struct NewsModle {
    Text news_id, remind_message, remind_title, remind_type, show_time, prj_id, prj_type, prj_name;
    JSON_FIELDS(news_id, remind_message, remind_title, remind_type, show_time, prj_id, prj_type, prj_name)

    bool isOpeningReminder() const { return remind_type.integer() == 31; }
};

struct NewsPageModel {
    Text total, current_page, total_page;
    JSON_FIELDS(total, current_page, total_page)
};
