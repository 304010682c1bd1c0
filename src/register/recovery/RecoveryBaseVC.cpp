#include "register/recovery/RecoveryBaseVC.h"

void RecoveryBaseVC::viewDidLoad()
{
    BaseVC::viewDidLoad();
    setTitle("忘记密码");
    view()->setBackgroundColor(Colors::grey(243));
}

void RecoveryBaseVC::send(const QString& url, const Params& params, const QString& HUDText)
{
    if (!bussineDataService::isUnderWay(url, this))
        bussineDataService::sharedDataService().startHttpRequest(params, url, true, HUDText, true, this);
}

Button* RecoveryBaseVC::addButton(const QString& title, void (*style)(Button*), Action action)
{
    auto* button = view()->add<Button>(title);
    button->pin().fillX(20).height(50);
    style(button);
    button->onTap = std::move(action);
    return button;
}
