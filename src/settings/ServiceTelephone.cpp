#include "settings/ServiceTelephone.h"

#include "platform/Alert.h"
#include "platform/Environment.h"
#include "platform/OutsideServices.h"

QString ServiceTelephone::number()
{
    return env().settings.value("contact/telephone");
}

void ServiceTelephone::dial()
{
    // Not "tel://": after the slashes QUrl would rewrite the digits as an IP address.
    outside().system->openUrl(QUrl("tel:" + number().removeIf([](QChar c) { return !c.isDigit(); })));
}

void ServiceTelephone::offerCall(QObject* owner)
{
    Alert::ask(owner, {}, number(), {"取消", "呼叫"}, [](int index) {
        if (index == 1)
            dial();
    });
}
