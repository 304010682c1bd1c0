/*
 * Reads the service's number from the settings and offers it to the user as a call. A tap on the
 * contact bar leads to a question, and only its second button dials.
 */
#include "core/ServiceTelephone.h"

#include "Tools/Colors.h"
#include "platform/Environment.h"
#include "platform/OutsideServices.h"
#include "platform/Views.h"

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
        // Index 1 is the second button, "呼叫"; any other answer leaves the phone alone.
        if (index == 1)
            dial();
    });
}

void ServiceTelephone::addContactBar(View* view)
{
    auto* bar = view->add<Button>("联系客服 " + number(), 17, Colors::grey66);
    bar->pin().fillX(10).bottom(26).height(40);
    bar->setBackgroundColor(Qt::white);
    bar->setCornerRadius(20);
    bar->setBorder(0.5, Colors::grey66);
    bar->setImage("zup_account_phone");
    bar->setImagePosition(Button::ImagePosition::Left, 5);
    // The bar owns the question, so an open one goes when the bar does.
    bar->onTap = [bar] { offerCall(bar); };
}
