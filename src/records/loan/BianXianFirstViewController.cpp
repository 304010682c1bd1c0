/*
 * Runs the form in which the rate and the amount of a loan are entered. At each appearance the
 * fields are filled from the model and the service is asked for the maximum at that rate; the
 * view's delegate call about the rate repeats the request. Confirming sends both entries, and an
 * answer with an object opens the next screen. Both requests are answered in the same two methods,
 * which tell them apart by busineCode.
 */
#include "records/loan/BianXianFirstViewController.h"

#include "records/loan/BianXianComfirmViewController.h"

BianXianFirstViewController::BianXianFirstViewController(const BianXianFirstModel& model)
    : model(model)
{
}

void BianXianFirstViewController::viewDidLoad()
{
    BaseVC::viewDidLoad();
    setTitle("变现借款");
    view()->setBackgroundColor(Qt::white);
    bianXianView = view()->add<BianXianFirstView>();
    bianXianView->pin().fill();
    bianXianView->bianxianDelegate = this;
    bianXianView->cashTextField->onChanged = [this] { m_isAmountEdited = true; };
}

void BianXianFirstViewController::viewWillAppear(bool animated)
{
    BaseVC::viewWillAppear(animated);
    // Has to come before the request, which reads the amount and the rate back out of the text
    // fields.
    bianXianView->bianXianFirstViewAssignValueWithModel(model);
    requestSetRateData();
}

void BianXianFirstViewController::requestSetRateData()
{
    // Leaving the screen also ends the editing of the rate.
    if (!isShown())
        return;
    // Cleared as the request leaves, so a set flag means the amount was typed while the answer was
    // under way. showMaximum then keeps the typed amount instead of replacing it.
    m_isAmountEdited = false;
    const Params params{{"prj_order_id", model.prj_order_id},
                        {"cash_money", bianXianView->cashTextField->text()},
                        {"cash_rate", bianXianView->rateTextField->text()}};
    // In this form the answer for an earlier rate is dropped.
    bussineDataService::shareAysnService(Api::FastCash::settingRate)
        .startHttpRequest(params, Api::FastCash::settingRate, false, {}, false, this);
}

void BianXianFirstViewController::bianXianFirstViewConfirmBtnClick()
{
    requestPreparation(this, model.prj_order_id, bianXianView->cashTextField->text(),
                       bianXianView->rateTextField->text());
}

void BianXianFirstViewController::requestPreparation(HttpBackDelegate* listener, const QString& orderId,
                                                     const QString& amount, const QString& rate)
{
    const Params params{{"prj_order_id", orderId}, {"cash_money", amount}, {"cash_rate", rate}};
    bussineDataService::sharedDataService().startHttpRequest(params, Api::FastCash::addCashInfo, true, "数据加载中",
                                                             false, listener);
}

void BianXianFirstViewController::requestDidFinished(const Answer& answer)
{
    if (answer.busineCode == Api::FastCash::settingRate)
        showMaximum(answer);
    else if (answer.backData.isObject())
        push(new BianXianComfirmViewController(fromJson<BianXianConfirmModel>(answer.backData)));
}

void BianXianFirstViewController::showMaximum(const Answer& answer)
{
    // Done before the check of the data, so an answer without an object also clears the red tip,
    // while the maximum and the amount stay as they were.
    bianXianView->showRateRefused(false);
    if (!answer.backData.isObject())
        return;
    const QString maximum = bianXianView->showMaximum(Text::from(answer.backData["max_cash_money"]));
    if (!m_isAmountEdited)
        bianXianView->cashTextField->setText(maximum);
}

void BianXianFirstViewController::requestFailed(const Answer& answer)
{
    // A failed confirmation is reported in a message. A failed rate request turns the tip red if
    // an answer was received; otherwise the tip keeps its colour.
    if (answer.busineCode != Api::FastCash::settingRate)
        showMessageOf(answer, "提示");
    else if (answer.wasReceived)
        bianXianView->showRateRefused(true);
}
