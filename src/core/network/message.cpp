/*
 * Adds the app's common fields to a request and reads the service's JSON answer, kept whole in
 * networkingRspData, from which the getters take their values.
 */
#include "core/network/message.h"

#include "platform/Environment.h"

Params message::assembBodyData(Params params)
{
    params["app_version"] = env().device.appVersion;
    params["hmsr"] = "";
    params["deviceId"] = env().device.advertisingId;
    return params;
}

void message::parseResponse(const QJsonObject& answer)
{
    networkingRspData = answer;
    // Without "data" the whole answer serves as the payload.
    rspInfo = answer.contains("data") ? answer["data"] : QJsonValue(answer);
}

QString message::getRspcode() const
{
    const QJsonValue code = networkingRspData["boolen"];
    if (code.isString() || code.isUndefined())
        return code.toString();
    // true or 1 gives "1"; false, 0 or null gives "0".
    return code.toBool() || code.toDouble() != 0 ? "1" : "0";
}

Text message::getMSG() const
{
    const QJsonValue text = networkingRspData["message"];
    return text.isNull() ? Text("") : Text::from(text);
}

bool message::judgeAppIsLogin() const
{
    const Text logined = Text::from(networkingRspData["logined"]);
    // A missing "logined" counts as signed in; 0 does not.
    return !logined.isPresent() || logined.integer() != 0;
}
