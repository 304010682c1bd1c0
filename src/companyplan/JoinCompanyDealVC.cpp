/*
 * Lets the user join a company's plan by code, and shows the plan's totals, either those given
 * beforehand or those it asks for on loading.
 */
#include "companyplan/JoinCompanyDealVC.h"

#include "core/Keys.h"

void JoinCompanyDealVC::viewDidLoad()
{
    BaseVC::viewDidLoad();
    view()->setBackgroundColor(Qt::white);
    companyView = view()->add<JoinCompanyDealView>();
    companyView->pin().fill();
    companyView->companyDelegate = this;
    if (companyModel)
        companyView->JoinCompanyDealViewAssignValueWithModel(*companyModel);
    else
        requestCompanydata();
}

void JoinCompanyDealVC::requestCompanycode(const QString& code)
{
    bussineDataService::sharedDataService().startHttpRequest(
        {{"code", code}}, Api::CompanySalary::userBindCompanyByCode, true, "数据加载中", false, this);
}

void JoinCompanyDealVC::requestCompanydata()
{
    bussineDataService::sharedDataService().startHttpRequest({}, Api::CompanySalary::getTotal, false, {}, false, this);
}

void JoinCompanyDealVC::requestDidFinished(const Answer& answer)
{
    if (answer.busineCode == Api::CompanySalary::userBindCompanyByCode) {
        showMessageOf(answer);
        // The membership is noted on the device before the screen closes, so it is already set
        // when the previous screen appears.
        defaults().set(Keys::userIsKvp, "1");
        pop();
    } else if (answer.backData.isObject()) {
        // A body that is not an object is ignored, and the view keeps what it shows.
        companyModel = fromJson<CompanyDealBaseModel>(answer.backData);
        companyView->JoinCompanyDealViewAssignValueWithModel(*companyModel);
    }
}

void JoinCompanyDealVC::requestFailed(const Answer& answer)
{
    // The code alert is for a code the service has answered and turned down; a request that got no
    // answer does not open it.
    if (answer.wasReceived && answer.busineCode == Api::CompanySalary::userBindCompanyByCode)
        companyView->JoinCompanyDealViewShowCompanyCodeAlertViewWithFlag(true);
}
