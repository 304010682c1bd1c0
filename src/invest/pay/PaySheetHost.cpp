/*
 * Builds a pay sheet for the kind of data it is given and answers the sheet's calls. Each show()
 * fills a new sheet and passes it to host(), which stores the commit and puts the sheet on screen.
 * The sheet then asks for a password check, and once the password is accepted its commit comes
 * back here and uses up the stored callback.
 */
#include "invest/pay/PaySheetHost.h"

#include "invest/InvestOperateNetworkController.h"
#include "invest/pay/PayBanViewNew.h"
#include "invest/reward/ChooseRewardManager.h"
#include "invest/reward/ChooseRewardVC.h"

namespace {

// The sheet is the context of the connection, so nothing is called if it goes before the screen
// does.
bool openOver(PayBanViewNew* sheet, ViewController* screen)
{
    if (!screen)
        return false;
    // Not every kind of page announces its leaving.
    QObject::connect(screen, &QObject::destroyed, sheet, [sheet] { sheet->setHidden(false); });
    appWindow()->topViewController()->push(screen);
    return true;
}

} // namespace

void PaySheetHost::show(const PayBanViewInvestDataManager& data, Commit commit)
{
    auto* sheet = new PayBanViewNew(PayBanViewNew::Invest);
    sheet->reloadPayView(data);
    host(sheet, std::move(commit));
}

void PaySheetHost::show(const PayBanViewAppointDataManager& data, Commit commit)
{
    auto* sheet = new PayBanViewNew(PayBanViewNew::Appointment);
    sheet->reloadAppointPayView(data);
    host(sheet, std::move(commit));
}

void PaySheetHost::show(const PayBanViewDepositDataManager& data, Commit commit)
{
    auto* sheet = new PayBanViewNew(PayBanViewNew::Withdrawal);
    sheet->reloadDepositPayView(data);
    host(sheet, std::move(commit));
}

void PaySheetHost::show(const PayBanViewRealizationDataManager& data, Commit commit)
{
    auto* sheet = new PayBanViewNew(PayBanViewNew::Liquidation);
    sheet->reloadRealizationPayView(data);
    host(sheet, std::move(commit));
}

void PaySheetHost::host(PayBanViewNew* sheet, Commit commit)
{
    m_commit = std::move(commit);
    // The delegate must be in place before the sheet is shown, as the sheet skips its calls to the
    // host without one.
    sheet->delegate = this;
    sheet->endWith(lifetime());
    sheet->show();
}

void PaySheetHost::payBanViewJudgePayPasswd(PayBanViewNew* sheet, const QString& password)
{
    // The check belongs to the sheet: its answer reaches no other, and nobody once the sheet has gone.
    auto* check = new InvestOperateNetworkController;
    check->setParent(sheet);
    check->investOperateRequestJudgePayPasswd(
        password,
        [sheet] {
            // An invest card has no commit button, so it commits here. The others become Accepted
            // and wait for the button or, for a withdrawal, for the password notice.
            sheet->currentPayType == PayBanViewNew::Invest ? sheet->payCommit() : sheet->resetCommitButtonColor();
        },
        [sheet] { sheet->resetEmptyPasswdView(); });
}

void PaySheetHost::payBanViewDidClickedCommitPay(PayBanViewNew*, const QString& password)
{
    // The member is emptied before the callback runs, so a callback that shows another sheet can
    // store a new commit without losing it.
    notify(std::exchange(m_commit, {}), password);
}

bool PaySheetHost::payBanViewdidGoToCompact(PayBanViewNew* sheet, const QString& compactText)
{
    return compactPage && openOver(sheet, compactPage(compactText));
}

bool PaySheetHost::payBanViewdidGoToServiceCompact(PayBanViewNew* sheet, const QString& compactText)
{
    return serviceCompactPage && openOver(sheet, serviceCompactPage(compactText));
}

bool PaySheetHost::payBanViewdidGotoRewardView(PayBanViewNew* sheet)
{
    return openOver(sheet, new ChooseRewardVC(ChooseRewardManager::shareChooseManager().fetchReward()));
}
