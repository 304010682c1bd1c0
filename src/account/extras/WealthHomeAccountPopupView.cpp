/*
 * Fills the four lines of the net assets card from the model and passes a request for removal to
 * the delegate.
 */
#include "account/extras/WealthHomeAccountPopupView.h"

#include "account/tab/FigureLabel.h"
#include "platform/Decimal.h"
#include "platform/Environment.h"

WealthHomeAccountPopupView::WealthHomeAccountPopupView()
    : BreakdownPopup("账户净资产", screenWidth() / 2 - 100)
{
}

void WealthHomeAccountPopupView::wealthHomeAccountPopupViewAssignWithModel(const WealthHomeModel& model)
{
    // A sign before nothing, "-0.00", would read as a debt.
    const auto shown = [](const Text& amount, const QString& sign = {}) {
        if (!amount.isPresent())
            return QString(FigureLabel::noData);
        // Commas are dropped for the comparison only; the label keeps them. "1,200.00" with "-" is
        // shown as "-1,200.00", and "0.00" stays bare. A text that fails to parse is not equal to
        // zero, so it gets the sign.
        const std::optional<Decimal> value = Decimal::parse(QString(amount).remove(','));
        return value == Decimal() ? QString(amount) : sign + amount;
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
