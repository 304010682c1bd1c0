#include "records/loan/BianXianComfirmViewController.h"

#include "core/web/ZUPWebViewController.h"
#include "records/loan/BianXianSuccessViewController.h"

BianXianComfirmViewController::BianXianComfirmViewController(const BianXianConfirmModel& confirmModel)
    : confirmModel(confirmModel)
{
}

void BianXianComfirmViewController::viewDidLoad()
{
    BaseVC::viewDidLoad();
    setTitle("变现借款确认");
    view()->setBackgroundColor(Qt::white);
    auto* terms = view()->add<BianXianConfirmView>(confirmModel);
    terms->pin().fill();
    terms->confirmDelegate = this;

    m_paySheet.compactPage = [this](const QString&) {
        auto* agreement = new ZUPWebViewController("借款协议");
        agreement->urlStr = confirmModel.protocol_url;
        return agreement;
    };
}

bool BianXianComfirmViewController::isCommitting() const
{
    return bussineDataService::isUnderWay(Api::FastCash::doAddCash, this);
}

void BianXianComfirmViewController::backClicked()
{
    // Back on the form, the user would never learn the outcome and might borrow again.
    if (!isCommitting())
        BaseVC::backClicked();
}

void BianXianComfirmViewController::bianXianConfirmViewConfirmBtnClick()
{
    if (isCommitting())
        return;
    const PayBanViewRealizationDataManager lines{.realizationProduct = confirmModel.sdt_prj_name,
                                                 .realizationMode = confirmModel.repay_way_name,
                                                 .realizationAmount = confirmModel.curr_cash_money + "元",
                                                 .realizationRate = confirmModel.rateText(),
                                                 .realizationProtocal = confirmModel.protocol_name};
    m_paySheet.show(lines, [this](const QString& password) { requestBianXianComfirmData(password); });
}

void BianXianComfirmViewController::requestBianXianComfirmData(const QString& password)
{
    // This is the one request for which the service takes the pay password as typed.
    const Params params{{"prj_order_id", confirmModel.prj_order_id},  {"prj_id", confirmModel.prj_id},
                        {"sdt_prj_name", confirmModel.sdt_prj_name},  {"cash_rate", confirmModel.cash_rate},
                        {"cash_money", confirmModel.curr_cash_money}, {"cash_pwd", password}};
    bussineDataService::sharedDataService().startHttpRequest(params, Api::FastCash::doAddCash, false, {}, false, this);
}

void BianXianComfirmViewController::requestDidFinished(const Answer& answer)
{
    // The loan is published whatever the answer's data looks like.
    auto loan = fromJson<BianXianSuccessModel>(answer.backData);
    loan.msg = loan.msg.orElse(answer.MSG);
    loan.prj_name = loan.prj_name.orElse(confirmModel.sdt_prj_name);
    loan.prj_order_id = loan.prj_order_id.orElse(confirmModel.prj_order_id);
    push(new BianXianSuccessViewController(loan));
}
