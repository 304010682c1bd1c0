#include "AppRoutes.h"

#include "core/Routes.h"
#include "core/network/FormRequestSerializer.h"
#include "core/web/NewproductWebViewController.h"
#include "invest/InvestOperateShareView.h"
#include "settings/paypassword/SetPayPasswordViewController.h"

void fillRoutes()
{
    [[maybe_unused]] Routes& to = routes();

    // core
    to.discoverTab = [] {
        return new NewproductWebViewController({}, webPageUrl("#/foundApp"), WebSource::discoverHome);
    };

    // signin

    // market

    // detail

    // invest
    to.hideInvestBar = &InvestOperateShareView::hiddenOperateShareView;

    // account

    // records

    // rewards

    // register

    // settings
    to.setPayPassword = [](bool isFirstSet) { return new SetPayPasswordViewController(isFirstSet); };

    // appoint

    // news

    // companyplan
}
