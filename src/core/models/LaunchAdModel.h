#pragma once

#include "platform/Json.h"

struct LaunchAdImageAttachModel {
    /// `url` has no scheme: it begins with "//".
    Text attach_type, download, imgserver, url;
    JSON_FIELDS(attach_type, download, imgserver, url)
};

struct LaunchAdImageModel {
    LaunchAdImageAttachModel attach;
    JSON_FIELDS(attach)
};

/// One advert of the launch list.
struct LaunchAdModel {
    Text id, position, sort, title;
    LaunchAdImageModel img;
    JSON_FIELDS(id, position, sort, title, img)
};
