#pragma once

#include "account/tab/WealthHomeLoginedView.h"
#include "account/tab/WealthHomeTableViewCell.h"
#include "core/BaseVC.h"
#include "core/NumberOfNotificationsManager.h"
#include "invest/InvestOperateNetworkController.h"

/// The account tab: the user's money, and the menu that leads to everything done with it.
class WealthHomeController : public BaseVC, public UnreadAccountTab, public WealthHomeLoginedViewDelegate {
public:
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;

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

    void pushTitled(ViewController* screen, const QString& title);
    void selectHomeTab();

    /// By section.
    QList<QList<Item>> modelArray;
    WealthHomeLoginedView* loginedView = nullptr;
    TableView* maintableView = nullptr;
    Button* setButton = nullptr;
    InvestOperateNetworkController investMeshCC;
};
