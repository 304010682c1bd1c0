#include "AppRoutes.h"

#include "core/Routes.h"
#include "core/network/FormRequestSerializer.h"
#include "core/web/NewproductWebViewController.h"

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

    // account

    // records

    // rewards

    // register

    // settings

    // appoint

    // news

    // companyplan
}
