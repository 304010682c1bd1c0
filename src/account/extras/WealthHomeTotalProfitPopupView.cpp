/*
 * Copies three amounts from the model into the income card, and hands a request for removal to the
 * delegate.
 */
#include "account/extras/WealthHomeTotalProfitPopupView.h"

#include "account/tab/FigureLabel.h"
#include "platform/Environment.h"

WealthHomeTotalProfitPopupView::WealthHomeTotalProfitPopupView()
    : BreakdownPopup("收益概况", screenWidth() / 2 - 80)
{
}

void WealthHomeTotalProfitPopupView::wealthHomeTotalProfitPopupViewDelegateAssignWithModel(const WealthHomeModel& model)
{
    // An absent amount shows the noData text. Unlike on the net assets card, no signs are added.
    waitEarnLab->setText(model.will_profit_view.orElse(FigureLabel::noData));
    earnedLab->setText(model.profit_view.orElse(FigureLabel::noData));
    accountMoneyLab->setText(model.total_profit.orElse(FigureLabel::noData));
}

void WealthHomeTotalProfitPopupView::RemoveQuestion()
{
    if (totalPopDelegate)
        totalPopDelegate->wealthHomeTotalProfitPopupViewRemove();
}
