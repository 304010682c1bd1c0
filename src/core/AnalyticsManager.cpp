#include "core/AnalyticsManager.h"

#include "Tools/BaseTools/Tools.h"
#include "platform/Environment.h"
#include "platform/HttpClient.h"
#include "platform/OutsideServices.h"

void AnalyticsManager::analyticsTrack()
{
    outside().analytics->start(env().settings.value("analytics/app_key"), "");
}

void AnalyticsManager::analyticsTrackConnect()
{
    const QString host = env().settings.value("analytics/host");
    if (host.isEmpty())
        return;
    const QString address =
        QString("https://%1/ping/%2/?devicename=%3&mac=%4&idfa=%5&idfv=%6")
            .arg(host, env().settings.value("analytics/app_key"), percentEncoded(QSysInfo::machineHostName()),
                 Tools::getMacAddress(), Tools::getIdfa(), Tools::getIdfv());
    env().http->send({.url = address}, outside().analytics.get(), {});
}
