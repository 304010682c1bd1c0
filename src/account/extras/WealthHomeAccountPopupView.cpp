#include "account/extras/WealthHomeAccountPopupView.h"

#include "account/tab/FigureLabel.h"
#include "platform/Environment.h"

WealthHomeAccountPopupView::WealthHomeAccountPopupView()
    : BreakdownPopup("账户净资产", screenWidth() / 2 - 100)
{
}

void WealthHomeAccountPopupView::wealthHomeAccountPopupViewAssignWithModel(const WealthHomeModel& model)
{
    const auto shown = [](const Text& amount, const QString& sign = {}) {
        return amount.isPresent() ? sign + amount : QString(FigureLabel::noData);
    };
    amountViewLab->setText(shown(model.amount_view));
    moneyInvestLab->setText(shown(model.money_invest, "+"));
    moneyDebtLab->setText(shown(model.money_debt, "-"));
    totalAccountLab->setText(shown(model.totalAccount));
}

void WealthHomeAccountPopupView::RemoveQuestion()
{
    if (accountPopDelegate)
        accountPopDelegate->wealthHomeAccountPopupViewRemove();
}
