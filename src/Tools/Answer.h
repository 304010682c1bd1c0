#pragma once

#include "platform/Json.h"

#include <QMap>

/// A request's fields.
using Params = QMap<QString, QString>;

/// What the network service hands its listener.
struct Answer {
    /// The request's URL, exactly as the caller gave it. It is always set.
    QString busineCode;
    /// The caller's fields of that request.
    Params params;
    /// False when nothing came from the service (a transport failure, an unreachable host): the user has then been
    /// told what there is to tell, and the listener only ends its spinners and frees its controls.
    bool wasReceived = false;

    /// "1" for success.
    QString errorCode;
    /// The "data" value, or the whole answer when it has none.
    QJsonValue backData{QJsonValue::Undefined};
    Text MSG;

    bool isSuccess() const { return errorCode == "1"; }
    /// The page that the request asked for; 1 when it named none.
    int page() const { return int(std::max<qint64>(Text(params.value("p", params.value("page"))).integer(), 1)); }
};
