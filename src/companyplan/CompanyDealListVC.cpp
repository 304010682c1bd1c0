/*
 * Connects the plan's project list to the service. A refresh on each appearance goes through the
 * view's pager and comes back here as a page request; the answer is handed to the view, and only
 * then are missing totals asked for. Reminders and direct investing are passed to the quick-invest
 * helper.
 */
#include "companyplan/CompanyDealListVC.h"

#include "core/BusinessTypeManager.h"
#include "core/Routes.h"

void CompanyDealListVC::viewDidLoad()
{
    BaseVC::viewDidLoad();
    setTitle("Kelvo付");
    companyListView = view()->add<CompanyDealListView>();
    companyListView->pin().fill();
    // The listener must be set before the first refresh, since the view drops page requests while
    // it has none.
    companyListView->companyDelegate = this;
    showTotals();
}

void CompanyDealListVC::viewWillAppear(bool animated)
{
    BaseVC::viewWillAppear(animated);
    companyListView->refresh({{"filter", "97"}, {"prjtype", "7"}, {"sort", ""}, {"order", ""}, {"page_size", "10"}});
}

void CompanyDealListVC::requestFinancialProductListData(const Params& params)
{
    bussineDataService::sharedDataService().startHttpRequest(params, Api::Invest::plist, true, "数据请求中...", true,
                                                             this);
}

void CompanyDealListVC::requestMissingTotals()
{
    // Each page answer leads here, so totals that are already known or on their way are not asked
    // for again.
    if (!companyModel && !bussineDataService::isUnderWay(Api::CompanySalary::getTotal, this))
        bussineDataService::sharedDataService().startHttpRequest({}, Api::CompanySalary::getTotal, false, {}, false,
                                                                 this);
}

void CompanyDealListVC::requestDidFinished(const Answer& answer)
{
    if (answer.busineCode == Api::CompanySalary::getTotal) {
        // A body without totals leaves this empty, and the next page answer then asks once more.
        companyModel = fromJson<std::optional<CompanyDealBaseModel>>(answer.backData);
        return showTotals();
    }
    companyListView->companyDealListViewReloadData(answer, fromJson<ProjectPage>(answer.backData));
    ProgressOverlay::hideFrom(appWindow());
    // Only now, so that a network that is down is reported once.
    requestMissingTotals();
}

void CompanyDealListVC::requestFailed(const Answer& answer)
{
    // A failure of the totals is passed over here; the cards stay as they are.
    if (answer.busineCode == Api::Invest::plist)
        companyListView->companyDealListViewReloadWithNoDataState(answer);
}

void CompanyDealListVC::showTotals()
{
    if (companyModel)
        companyListView->companyDealListViewTopAssignValueWithModel(*companyModel);
}

void CompanyDealListVC::companyDealListViewCellDidSelect(const ListedProject& project)
{
    BusinessTypeManager::sharedBusinessManager().injectCurrentType(Flow::fromInvestToDetail);
    push(routes().classicDetail(project.id));
}

void CompanyDealListVC::tenderRemindBtnClicked(const ListedProject& project)
{
    // The id is copied because the row may be gone when the reminder is settled; the view then
    // finds the project by id, wherever it now stands.
    m_quickInvest.toggleReminder(project, [this, id = project.id](const FinancialbillModel& remind) {
        companyListView->changeRemind(id, remind);
    });
}

void CompanyDealListVC::companyDealListViewInviteFriends()
{
    push(routes().inviteFriends());
}
