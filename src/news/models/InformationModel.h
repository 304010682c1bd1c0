/*
 * Holds what the server sends about published articles: a list of entries and the page they belong
 * to.
 */
#pragma once

#include "platform/Json.h"

struct InformationThumbModel {
    /// Without a scheme.
    Text url;
    JSON_FIELDS(url)
};

/// One published article, as a list shows it.
struct InformationListModel {
    Text id, title, type_display, time_display, is_read, source, content;
    InformationThumbModel thumb;
    JSON_FIELDS(id, title, type_display, time_display, is_read, source, content, thumb)
};

// The numbers stay Text until they are used; the list view turns total_page into an integer for
// its pagers.
struct InformationPageModel {
    Text current_page, total, total_page;
    JSON_FIELDS(current_page, total, total_page)
};

struct InformationModel {
    QList<InformationListModel> list;
    Text latest_time;
    InformationPageModel page;
    JSON_FIELDS(list, latest_time, page)
};
