/*
 * Wraps the project list in a titled screen, and on appearing may ask for a pay password.
 */
#include "market/NewFinancingVC.h"

#include "core/Keys.h"
#include "core/LoginGate.h"
#include "core/Routes.h"
#include "market/FinancingVC.h"

void NewFinancingVC::viewDidLoad()
{
    BaseVC::viewDidLoad();
    setTitle("理财项目");
    addChild(new FinancingVC, view());
}

void NewFinancingVC::viewDidAppear(bool)
{
    const Text isSet = defaults().text(Keys::isPayCodeSet);
    // A missing value asks nothing; only a stored 0 does. The exchange stands last, so the one
    // offer is not used up while another condition fails.
    if (isSignedIn() && isSet.isPresent() && isSet.integer() == 0 && !std::exchange(m_hasOfferedPayPassword, true))
        presentInStack(routes().setPayPassword(false));
}
