#include "rewards/TrialEarningsVC.h"

void TrialEarningsVC::requestAccountInfoData()
{
    get(Api::MyTyjBonus::myTyjBonus);
}

void TrialEarningsVC::extractEarnings(const QString& HUDText)
{
    if (!bussineDataService::isUnderWay(Api::MyTyjBonus::ReceiveBonus, this))
        get(Api::MyTyjBonus::ReceiveBonus, {}, HUDText);
}

void TrialEarningsVC::requestDidFinished(const Answer& answer)
{
    if (answer.busineCode == Api::MyTyjBonus::myTyjBonus && answer.backData.isObject()) {
        goldModel = fromJson<FinancialGoldModel>(answer.backData);
        summaryArrived();
    } else if (answer.busineCode == Api::MyTyjBonus::ReceiveBonus) {
        if (goldModel)
            goldModel->bonus_stay_total = "0.00";
        earningsExtracted(answer);
        YCCustomAlertView* card = YCCustomAlertView::initWithFinacialGoldAlertView();
        card->customAlertDelegate = this;
        card->customAlertShow();
    }
}

void TrialEarningsVC::requestFailed(const Answer& answer)
{
    const bool isOurs =
        answer.busineCode == Api::MyTyjBonus::myTyjBonus || answer.busineCode == Api::MyTyjBonus::ReceiveBonus;
    if (isOurs && !answer.MSG.isEmpty())
        YCCustomAlertView::showError(answer.MSG);
}
