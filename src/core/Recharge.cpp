/*
 * Checks with the service that the session still holds before it opens a recharge page, and turns
 * to the login screen otherwise.
 */
#include "core/Recharge.h"

#include "core/AppDelegateRequestManager.h"
#include "core/LoginGate.h"
#include "core/web/NewproductWebViewController.h"

void openRecharge(QObject* owner, RechargePage page)
{
    const auto open = [page] {
        using Web = NewproductWebViewController;
        // The top screen is looked up when the callback runs, not when the check starts.
        appWindow()->topViewController()->push(page == RechargePage::AddBank ? Web::rechargePage()
                                                                             : Web::submitPayPage());
    };
    AppDelegateRequestManager::shareAppRequestManager().IshaveSeactionsuccess(owner, open, [] { presentLogin(); });
}
