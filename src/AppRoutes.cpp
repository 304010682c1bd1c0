#include "AppRoutes.h"

#include "core/Routes.h"

void fillRoutes()
{
    [[maybe_unused]] Routes& to = routes();

    // core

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
