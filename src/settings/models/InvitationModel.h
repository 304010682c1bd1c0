#pragma once

#include "platform/Json.h"

/// The answer of Share/getInvite. The link's key really is "ur".
struct InvitationModel {
    Text logo, qrcode, content, desc, title, ur, recommend_code;
    QList<QString> ext_data;
    JSON_FIELDS(logo, qrcode, content, desc, title, ur, recommend_code, ext_data)
};
