/*
 * Keeps an action while the user signs in and runs it when the `resume` notification comes. That
 * has to be posted before this screen appears again, because appearing drops an action that is
 * still waiting.
 */
#include "market/MarketRootVC.h"

#include "core/BusinessTypeManager.h"
#include "core/LoginGate.h"
#include "core/Routes.h"
#include "invest/InvestOperateShareView.h"
#include "platform/Notifications.h"

MarketRootVC::MarketRootVC(const QString& flow, const QString& resume)
    : m_flow(flow)
{
    // The action is taken out before it runs, so it runs once, and may itself store another.
    Notifications::observe(this, resume, [this] { notify(std::exchange(m_afterLogin, {})); });
}

void MarketRootVC::viewDidLoad()
{
    BaseVC::viewDidLoad();
    navigationBar()->setLeftView(nullptr);
}

void MarketRootVC::viewWillAppear(bool animated)
{
    BaseVC::viewWillAppear(animated);
    InvestOperateShareView::removeOperateShareViewFromCurrentVC(this);
}

void MarketRootVC::viewDidAppear(bool)
{
    // The login screen has gone without resuming it.
    m_afterLogin = {};
}

Params MarketRootVC::allProjects()
{
    // The page is left to the caller, which adds "p".
    return {{"filter", ""}, {"prjtype", ""}, {"sort", ""}, {"order", ""}, {"page_size", "10"}};
}

void MarketRootVC::openProject(const FinancialManageModle& project)
{
    whenSignedIn([this, project] {
        // The flow is recorded inside the action, so an abandoned login leaves it unchanged.
        BusinessTypeManager::sharedBusinessManager().injectCurrentType(Flow::fromInvestToDetail);
        push(routes().productDetail(project.id, project.prj_type_name + '-' + project.prj_name));
    });
}

void MarketRootVC::whenSignedIn(Action action)
{
    if (isSignedIn())
        return action();
    showLoginVC(m_flow);
    m_afterLogin = std::move(action);
}
