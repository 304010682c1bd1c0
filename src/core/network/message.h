#pragma once

#include "Tools/Answer.h"

/// The envelope of one request and its answer.
class message {
public:
    /// The caller's fields with those that every request carries.
    Params getRequest() const { return assembBodyData(requestInfo); }
    static Params assembBodyData(Params params);

    void parseResponse(const QJsonObject& answer);
    /// "1" for success; empty when the answer has no "boolen".
    QString getRspcode() const;
    Text getMSG() const;
    /// False when the server's session is gone.
    bool judgeAppIsLogin() const;

    Params requestInfo;
    QJsonValue rspInfo{QJsonValue::Undefined};
    QJsonObject networkingRspData;
};
