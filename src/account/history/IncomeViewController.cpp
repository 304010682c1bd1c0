/*
 * Lists the user's fund flows and also runs the panel on the buy-back promise. The pager's `ask`
 * leads to a request, and the "list" of the answer goes back to the pager. The safety screen
 * reports its tapped rows here; the first one slides the panel in from the right, and cancelling
 * slides it out again without discarding it.
 */
#include "account/history/IncomeViewController.h"

#include "account/history/IncomeRecordView.h"
#include "account/history/MoneyRecordListView.h"
#include "account/history/SafeensureViewController.h"
#include "core/AppDelegate.h"

void IncomeViewController::viewDidLoad()
{
    BaseVC::viewDidLoad();
    navigationBar()->setRightButton(
        "安全保障", [this] { push(new SafeensureViewController(this)); }, 14);
    view()->add<IncomeRecordView>(m_pager)->pin().fill();
    // Set before `start`, so that the first request passes through here and gets its empty
    // "status".
    m_pager.ask = [this](const Params& params) { requestIncomeRecordListData(params); };
    m_pager.start();
}

void IncomeViewController::requestIncomeRecordListData(Params params)
{
    // The first request names all kinds with an empty "status"; pulls name none until a filter has been chosen.
    if (!std::exchange(m_hasAsked, true))
        params["status"] = "";
    bussineDataService::sharedDataService().startHttpRequest(params, Api::PayAccount::getMyRecordList, true,
                                                             "数据加载中", false, this);
}

void IncomeViewController::requestDidFinished(const Answer& answer)
{
    acceptRecordPage(m_pager, answer, answer.backData["list"]);
}

void IncomeViewController::safeensuredidSelectRowAtIndexPath(IndexPath path)
{
    if (path.row != 0)
        return;
    // A QPointer becomes null when its object is deleted, so a panel that went away with its
    // parent view is made anew.
    if (!alterView) {
        alterView = YCCustomAlertView::initWithInformation(
            {{"version", "回购承诺"},
             {"iphone_remark", "以下数据根据投资金额200.002万,  期限12个月计算， 您的收益请在帐户－我的投资中查看"}});
        alterView->customAlertDelegate = this;
        // Parks the panel one screen width to the right under a clear backdrop, the position from
        // which `slidePanel` brings it in.
        alterView->setFrame(alterView->bounds().translated(screenWidth(), 0));
        alterView->backdrop()->setAlpha(0);
    }
    alterView->customAlertShow();
    slidePanel(true);
}

void IncomeViewController::slidePanel(bool in)
{
    alterView->backdrop()->animateAlpha(in ? 1 : 0, 500ms);
    // The target is worked out from the bounds, not from the current frame, so it is the same
    // wherever the panel stands when the slide begins.
    alterView->animateFrame(alterView->bounds().translated(in ? 0 : screenWidth(), 0), 500ms);
}

void IncomeViewController::customAlterComeFromRightWithAlterTag(qint64)
{
    // The tap comes from the safety screen pushed on top of this one, so the panel goes on the
    // current controller's view and not on this controller's own.
    AppDelegate::shared().currentController()->view()->addSubview(alterView);
}
