/*
 * Takes a withdrawal from the form to its outcome. Submitting starts a chain in which each step
 * begins only when the one before it has succeeded: balance check, fee request, pay sheet,
 * application. Answers to the requests come back through requestDidFinished() and requestFailed(),
 * which tell them apart by busineCode. One content view is shown at a time, the form or an
 * outcome, and extractView is null whenever it isn't the form. The branch arrives separately, as a
 * notification from the branch search.
 */
#include "account/withdrawal/ExtractMoneyVC.h"

#include "account/history/ExtractMoneyDetailVC.h"
#include "account/history/ExtractMoneyListVC.h"
#include "account/withdrawal/BankListViewController.h"
#include "core/ServiceTelephone.h"
#include "core/network/FormRequestSerializer.h"
#include "core/network/PassCipher.h"
#include "core/web/NewproductWebViewController.h"
#include "platform/Notifications.h"
#include "platform/OutsideServices.h"

void ExtractMoneyVC::viewDidLoad()
{
    BaseVC::viewDidLoad();
    view()->setBackgroundColor(Colors::grey(250));
    setTitle("提现");
    const auto openDetails = [this] {
        push(new NewproductWebViewController("提现明细", webPageUrl("#/moneyRecord/51")));
    };
    navigationBar()->setRightButton("明细", openDetails, 14);
    Notifications::observe(this, BranchChoice::notification,
                           [this](const QJsonObject& userInfo) { resetView(fromJson<BranchChoice>(userInfo)); });
    // A withdrawal cancelled in the records opened from here gives its money back: the form starts again with it.
    Notifications::observe(this, ExtractMoneyDetailVC::cancelNotification, [this] {
        if (extractView)
            startForm();
    });
    startForm();
}

void ExtractMoneyVC::viewWillDisappear(bool)
{
    appWindow()->endEditing();
}

void ExtractMoneyVC::startForm()
{
    auto* form = new ExtractMoneyView;
    form->extractDelegate = this;
    showContent(form);
    // A branch picked for the previous form must not go out with the new one, whose branch label
    // starts empty.
    m_branch = {};
    requestData();
}

void ExtractMoneyVC::showContent(View* content)
{
    if (m_content)
        m_content->remove();
    m_content = content;
    // The cast gives null for the success and failure views, which is how the rest of the class
    // knows that no form is on the screen.
    extractView = dynamic_cast<ExtractMoneyView*>(content);
    view()->addSubview(content);
    content->pin().fill();
}

void ExtractMoneyVC::requestData()
{
    bussineDataService::sharedDataService().startHttpRequest({}, Api::PayAccount::getCashoutFundList, true,
                                                             "数据请求中...", false, this);
}

void ExtractMoneyVC::extractMoneyViewChooseSubBank()
{
    auto* provinces = new BankListViewController(BankListViewController::Provinces);
    // Only the form calls this, so extractView is set here. The code is empty until an entry has
    // been applied.
    provinces->bankcode = extractView->bankcode();
    push(provinces);
}

void ExtractMoneyVC::resetView(const BranchChoice& branch)
{
    if (!extractView)
        return;
    m_branch = branch;
    extractView->setBranchName(branch.bank_name);
}

void ExtractMoneyVC::extractMoneySumbitExtractData()
{
    // A second tap is ignored while the balance check, the fee request or the application is still
    // running; otherwise it would overwrite m_application in mid-chain or apply twice.
    if (investMeshCC.isBusy() || bussineDataService::isUnderWay(Api::PayAccount::getCashoutFee, this)
        || bussineDataService::isUnderWay(Api::PayAccount::applyCashout, this))
        return;
    m_application = extractView->draft().applicationFields(m_branch);
    investMeshCC.investOperateRequestJudgeBalance(m_application["money"], InvestOperateNetworkController::withdrawing,
                                                  [this] { requestjisuandata(); });
}

void ExtractMoneyVC::requestjisuandata()
{
    bussineDataService::sharedDataService().startHttpRequest({{"money", m_application["money"]}},
                                                             Api::PayAccount::getCashoutFee, true, {}, false, this);
}

void ExtractMoneyVC::showPaySheet(const ExtractMoneyActualMoneyModel& fee)
{
    appWindow()->endEditing();
    // The closure holds its own copy of the application, so the password confirms exactly the
    // amount on this sheet even if m_application is replaced later.
    m_paySheet.show(
        PayBanViewDepositDataManager{m_application["money"], fee.money, fee.cash_fee, fee.fee},
        [this, application = m_application](const QString& password) { requestTixianData(application, password); });
}

void ExtractMoneyVC::requestTixianData(Params application, const QString& password)
{
    // The parameter is a copy, so the encrypted password is sent but never stored in
    // m_application.
    application["payPwd"] = PassCipher::encrypt(password);
    bussineDataService::sharedDataService().startHttpRequest(application, Api::PayAccount::applyCashout, true,
                                                             "正在请求...", true, this);
}

void ExtractMoneyVC::requestDidFinished(const Answer& answer)
{
    // The funds and fee answers need the form; one that arrives after an outcome has replaced it
    // is dropped. The application's answer is handled whatever is on the screen.
    const bool fitsForm = extractView && answer.backData.isObject();
    if (answer.busineCode == Api::PayAccount::getCashoutFundList && fitsForm) {
        extractView->extractMoneyViewAssignValueWithDic(fromJson<ExtractMoneyFundInfoModel>(answer.backData));
    } else if (answer.busineCode == Api::PayAccount::getCashoutFee && fitsForm) {
        showPaySheet(fromJson<ExtractMoneyActualMoneyModel>(answer.backData));
    } else if (answer.busineCode == Api::PayAccount::applyCashout) {
        outside().attribution->record("withdrawal");
        auto* successView = new ExtracMoneySuccessView;
        successView->delegate = this;
        showContent(successView);
        // Posted last because the success view starts observing in its constructor; posted
        // earlier, the arrival text would reach no one.
        Notifications::post(ExtracMoneySuccessView::moneyTime, {{"Time", Text::from(answer.backData["remark"])}});
    }
}

void ExtractMoneyVC::requestFailed(const Answer& answer)
{
    // Without an answer the money may have gone, so nothing may say that the withdrawal failed.
    if (answer.busineCode != Api::PayAccount::applyCashout || !answer.wasReceived)
        return;
    // Other failed requests have returned above, so the form stays in place with its input.
    auto* failView = new ExtracMoneyFailView(answer.MSG);
    failView->delegate = this;
    showContent(failView);
}

void ExtractMoneyVC::extractMoneySafeNoticeBtnClick()
{
    push(new NewproductWebViewController("Corvenna", webPageUrl("#/sameCardRule")));
}

void ExtractMoneyVC::extractMoneyRecordsBtnClick()
{
    push(new ExtractMoneyListVC);
}

void ExtractMoneyVC::extractMoneyContactBtnClick()
{
    ServiceTelephone::offerCall(this);
}
