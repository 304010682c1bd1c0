#pragma once

#include "platform/Json.h"

/// The unread items of one kind, such as "account.tyj".
struct messagesModel {
    Text type, sequence, count;
    QStringList messages;
    JSON_FIELDS(type, sequence, count, messages)
};

/// One group of the unread counts: "invest", "discovery" or "account".
struct IGetRMessageModel {
    Text type, sequence, uid, count;
    QList<messagesModel> messages;
    JSON_FIELDS(type, sequence, uid, count, messages)
};
