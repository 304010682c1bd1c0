#pragma once

#include "account/extras/WealthHomeAccountPopupView.h"
#include "account/extras/WealthHomeTotalProfitPopupView.h"
#include "account/tab/WealthHomeLoginedView.h"
#include "account/tab/WealthHomeTableViewCell.h"
#include "core/BaseVC.h"
#include "core/NumberOfNotificationsManager.h"
#include "invest/InvestOperateNetworkController.h"

/// The account tab: the user's money, and the menu that leads to everything done with it.
class WealthHomeController : public BaseVC,
                             public UnreadAccountTab,
                             public WealthHomeLoginedViewDelegate,
                             private WealthHomeAccountPopupViewDelegate,
                             private WealthHomeTotalProfitPopupViewDelegate {
public:
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;

    void setNotificationPoint() override;
    void WealthHomeLoginedViewAccoutSwipe(qint64 index) override;
    /// Signs in with the keychain's account, if there is one, and then asks for the summary again.
    void AutomaLogin();

    void requestDidFinished(const Answer& answer) override;
    void requestFailed(const Answer& answer) override;

private:
    using Item = WealthHomeTableViewCellModel;

    void makeMenu();
    void initViews();
    TableView* makeTable(View* page);
    void scrollViewDidScroll(qreal offset);

    void requestAccountInfoData();
    void requestDataPersonalInfo();
    void showSummary(const WealthHomeModel& model);
    void showMenuTexts(const QString& rechargeReward, const QString& dueThisMonth);

    /// The breakdowns of the net assets and of the expected income, over the whole window.
    void showPopup(BreakdownPopup* popup);
    void wealthHomeAccountPopupViewRemove() override { removePopup(); }
    void wealthHomeTotalProfitPopupViewRemove() override { removePopup(); }
    void removePopup();

    void pushTitled(ViewController* screen, const QString& title);
    void selectHomeTab();

    /// By section.
    QList<QList<Item>> modelArray;
    WealthHomeLoginedView* loginedView = nullptr;
    TableView* maintableView = nullptr;
    Button* setButton = nullptr;
    /// The last summary, which the popups break down.
    WealthHomeModel wealthModel;
    QPointer<BreakdownPopup> m_popup;
    InvestOperateNetworkController investMeshCC;
};
