/*
 * Brings up the account tab, its popups, and the withdrawal, recharge and fund record screens for
 * the gallery. Most tests walk there by taps on the visible texts, so those texts and the sandbox
 * users' data have to match. The helpers cover the shared first steps, and a test adds the last
 * taps or typing and stops at the look it wants, as the window is drawn after that. A few parts
 * are put on a staged page instead, where the test sets their place and content itself.
 */
#include "gallery/Gallery.h"

#include "account/extras/WealthHomeFourPartView.h"
#include "account/extras/WealthHomeNoLoginView.h"
#include "account/extras/WealthHomeThirdPartView.h"
#include "account/tab/WealthHomeController.h"
#include "account/withdrawal/BankListViewController.h"
#include "support/AccountSteps.h"
#include "support/EntrySteps.h"
#include "support/Paying.h"
#include "ui/RecardTableViewCell.h"
#include "ui/SwipeLoadListView.h"

namespace {

/// Opens the account tab, and answers the summary that it was sent.
WealthHomeModel summary()
{
    // The edit leaves the envelope as it is and only copies `data` out on its way to the app. It
    // has to be scripted before the tab opens, as that is when the request goes out. Without an
    // answer, `data` stays null and the model is read from a null value.
    QJsonValue data;
    service().script("User/account", Fault::edited([&](QJsonObject& envelope) { data = envelope["data"]; }));
    openAccountTab();
    return fromJson<WealthHomeModel>(data);
}

/// From the account tab's balance through the fund record index to one of its entries.
void openFundRecords(const QString& entry)
{
    openAccountTab();
    tap("可用余额(元)");
    // `entry` is looked up by its text on the index, so it must be spelled as it is shown there.
    tap(entry);
}

/// The fund flows, from the account tab's menu.
void openFundFlows(const QString& mobile = sandbox::demoMobile)
{
    openAccountTab(mobile);
    tap("资金记录");
}

// The screen is constructed only once the sign-in is through, so it never starts out without a
// user.
template <class Screen>
Screen* openSignedIn()
{
    signIn();
    return open(new Screen);
}

} // namespace

TEST_F(Gallery, WealthHomeController)
{
    signInThroughScreens();
    tap("账户");
}

TEST_F(Gallery, WealthHomeController_scrolled)
{
    signInThroughScreens();
    tap("账户");
    wheel(onScreen<WealthHomeLoginedView>(), 30);
}

TEST_F(Gallery, WealthHomeController_noPayPassword)
{
    openWithdrawal(sandbox::noPayPasswordMobile);
}

TEST_F(Gallery, WealthHomeThirdPartView)
{
    signInThroughScreens();
    auto* grid = stage("账户")->add<WealthHomeThirdPartView>();
    grid->pin().fillX().top(10).height(160);
    grid->setNotificationPoint();
}

TEST_F(Gallery, WealthHomeFourPartView)
{
    // `summary()` brings the account tab up itself, so it has to run before the page is staged.
    // The second model is a default one, for the strip without any values from the service.
    const WealthHomeModel models[] = {summary(), {}};
    View* page = stage("账户");
    qreal top = 10;
    for (const WealthHomeModel& model : models) {
        auto* strip = page->add<WealthHomeFourPartView>();
        strip->setBackgroundColor(Qt::white);
        // `std::exchange` gives the old `top` and moves it on for the next strip: 10, then 80. At
        // a height of 60, that leaves 10 between the two.
        strip->pin().fillX().top(std::exchange(top, top + 70)).height(60);
        strip->wealthHomeFourPartViewAssignValueWithModel(model);
    }
}

TEST_F(Gallery, WealthHomeAccountPopupView)
{
    openAccountTab();
    tap("账户净资产(元)");
}

TEST_F(Gallery, WealthHomeTotalProfitPopupView)
{
    openAccountTab();
    tap("预期总收益(元)");
}

TEST_F(Gallery, WealthHomeNoLoginView)
{
    stage("账户")->add<WealthHomeNoLoginView>()->pin().fill();
}

TEST_F(Gallery, ExtractMoneyVC)
{
    openWithdrawal();
}

TEST_F(Gallery, ExtractMoneyVC_picker)
{
    openWithdrawal();
    tap("银行");
}

TEST_F(Gallery, ExtractMoneyVC_newCard)
{
    openWithdrawal();
    pickEntry(1);
    tap("提现金额");
    typeKeys("1500");
}

TEST_F(Gallery, ExtracMoneySuccessView)
{
    openWithdrawal();
    submitAmount("1500");
    enterPayPassword();
}

TEST_F(Gallery, ExtracMoneyFailView)
{
    openWithdrawal();
    // Only the amount differs from the success test, which submits 1500 with the same steps.
    submitAmount("5");
    enterPayPassword();
}

TEST_F(Gallery, BankListViewController)
{
    openSignedIn<BankListViewController>();
}

TEST_F(Gallery, BankListViewController_provinces)
{
    openWithdrawal();
    tap("开户行");
}

TEST_F(Gallery, OpenBankViewController)
{
    openWithdrawal();
    openBranches();
    type("请输入搜索内容", "高新");
}

TEST_F(Gallery, ExtractMoneyListVC)
{
    openWithdrawal();
    tap("提现记录");
}

TEST_F(Gallery, ExtractMoneyDetailVC_pending)
{
    openFundRecords("提现记录");
    // The record is picked by its state, so the demo user needs a pending withdrawal among the
    // entries in sight.
    tap("待处理");
}

TEST_F(Gallery, ExtractMoneyDetailVC_failed)
{
    openFundRecords("提现记录");
    tap("失败");
}

TEST_F(Gallery, RechargeListViewController)
{
    openFundRecords("充值记录");
}

TEST_F(Gallery, RechargeDetailViewController)
{
    openFundRecords("充值记录");
    tap("成功");
}

TEST_F(Gallery, RechargeDetailViewController_failed)
{
    openFundRecords("充值记录");
    // The failed recharge is wheeled to before the tap, unlike the successful one, which is tapped
    // where the list opens.
    wheel(onScreen<SwipeLoadListView>(), 100);
    tap("失败");
}

TEST_F(Gallery, RecardTableViewCell)
{
    auto* cell = stage("预约详情")->add<RecardTableViewCell>();
    // No table is there to size the cell, so it gets the height that the class gives for its rows.
    cell->pin().fillX().top().height(RecardTableViewCell::rowHeight);
    cell->title->setText("匹配产品:");
    cell->content->setText("新手专享118期");
    cell->button->show();
}

TEST_F(Gallery, IncomeViewController)
{
    openFundFlows();
}

TEST_F(Gallery, IncomeViewController_emptyWithMenu)
{
    openFundFlows(sandbox::unverifiedMobile);
    tap("全部");
}

TEST_F(Gallery, SafeensureView)
{
    openFundFlows();
    tap("安全保障");
}

TEST_F(Gallery, IncomeViewController_panel)
{
    openFundFlows();
    tap("安全保障");
    // This entry is on what the first tap opens, so the order of the taps matters.
    tap("回购承诺");
}

TEST_F(Gallery, FundRecordViewController)
{
    openAccountTab();
    tap("可用余额(元)");
}
