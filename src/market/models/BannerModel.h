#pragma once

#include "platform/Json.h"

/// One of the home tab's banners.
struct BannerModel {
    struct Attachment {
        Text url;
        JSON_FIELDS(url)
    };
    struct Image {
        Attachment attach;
        JSON_FIELDS(attach)
    };

    Text title, href;
    Image img;
    JSON_FIELDS(title, href, img)

    /// The service leaves the scheme out.
    QString pictureUrl() const { return (img.attach.url.startsWith("//") ? "http:" : "") + img.attach.url; }
};
