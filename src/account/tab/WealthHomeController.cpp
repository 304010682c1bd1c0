/*
 * Runs the account tab: a money header above a menu table, both inside one scroll view. Each
 * appearance resets the figures, drops the old summary and asks for a new one. The answer passes
 * through requestDidFinished to showSummary, which fills the header, two menu texts and the model
 * that the popups break down. A finished login joins the same path by asking for the summary
 * again. The menu lives in modelArray, which the table's callbacks read, so changes to it are
 * followed by reloadData.
 */
#include "account/tab/WealthHomeController.h"

#include "account/InsurerNote.h"
#include "account/history/FundRecordViewController.h"
#include "account/history/IncomeViewController.h"
#include "account/tab/UnreadTypes.h"
#include "account/withdrawal/ExtractMoneyVC.h"
#include "core/BusinessTypeManager.h"
#include "core/HomeTabBarController.h"
#include "core/Keys.h"
#include "core/LoginGate.h"
#include "core/Recharge.h"
#include "core/Routes.h"
#include "core/network/FormRequestSerializer.h"
#include "core/network/PassCipher.h"
#include "core/web/NewproductWebViewController.h"
#include "invest/InvestOperateShareView.h"
#include "settings/models/PersonalInfoModel.h"

namespace {

// Nine rows of 44.5 and three headers of 14 take 442.5. The table doesn't scroll by itself, so
// another row or section needs a larger value here.
constexpr qreal tableHeight = 444.5;

NumberOfNotificationsManager& unreadCounts()
{
    return NumberOfNotificationsManager::shareNumberOfNotificationsManager();
}

} // namespace

// The menu is made before the views, because the table that initViews builds takes its sections
// and rows from it.
void WealthHomeController::viewDidLoad()
{
    BaseVC::viewDidLoad();
    navigationBar()->setLeftView(nullptr);
    setNavigationBarHidden(true);
    makeMenu();
    initViews();
}

// The order matters beyond looks: showMenuTexts finds the recharge and investment record rows by
// their position.
void WealthHomeController::makeMenu()
{
    const auto openRewards = [this] {
        push(new NewproductWebViewController("我的奖励", webPageUrl("#/myReward"), WebSource::myReward));
    };
    modelArray = {
        {{"ZupAccount_mfcz@2x", "充值", {}, [this] { openRecharge(this); }},
         {"ZupAccount_mftx@2x", "提现", {}, [this] { requestDataPersonalInfo(); }}},
        {{"ZupAccount_tjjl@2x", "投资记录", {}, [this] { pushTitled(routes().investRecordList(), "投资记录"); }},
         {"ZupAccount_zjjl@2x", "资金记录", {}, [this] { pushTitled(new IncomeViewController, "资金记录"); }}},
        {{"ZupAccount_yqhy@2x", "邀请好友", UnreadTypes::invitations, [this] { push(routes().inviteFriends()); }},
         {"ZupAccount_wdjl@2x", "我的奖励", UnreadTypes::rewards, openRewards},
         {"ZupAccount_tyj@2x", "体验金", UnreadTypes::trialMoney, [this] { push(routes().trialMoney(false)); }},
         {"ZupAccount_lcj@2x", "专享理财金", {}, [this] { push(routes().financialGold()); }}},
        {{"ZupAccount_xxtx@2x", "消息", {}, [this] { push(routes().messageCentre()); }}},
    };
}

void WealthHomeController::initViews()
{
    auto* page = view()->add<ScrollView>();
    page->pin().fill();
    page->showsScrollIndicator = false;
    page->alwaysBounceVertical = true;

    loginedView = page->add<WealthHomeLoginedView>();
    loginedView->delegate = this;
    // The balance leads to what moves it: the index of recharges, withdrawals and their records.
    loginedView->firstPartView->onTapOfBalance([this] { push(new FundRecordViewController); });
    WealthHomeSecondPartView* totals = loginedView->secondPartView;
    // The popup is filled at the tap, so it breaks down whatever summary is held then, or an empty
    // one while the answer is still awaited.
    totals->onTapOf(totals->freezenAsset, [this] {
        auto* popup = new WealthHomeAccountPopupView;
        popup->accountPopDelegate = this;
        popup->wealthHomeAccountPopupViewAssignWithModel(wealthModel);
        showPopup(popup);
    });
    totals->onTapOf(totals->totalProfit, [this] {
        auto* popup = new WealthHomeTotalProfitPopupView;
        popup->totalPopDelegate = this;
        popup->wealthHomeTotalProfitPopupViewDelegateAssignWithModel(wealthModel);
        showPopup(popup);
    });
    maintableView = makeTable(page);
    auto* note = page->add<InsurerNote>(InsurerNote::badge, QSizeF(21, 9), 11, Colors::black(0.26f));
    note->pin().centerX().below(maintableView, 20);
    page->setContentEnd(note, 4.5);

    setButton = Button::withImage("zup_zhsz", "个人中心");
    // The button belongs to the screen and not to the scrolling page, so it stays in place and
    // scrollViewDidScroll has to fade it out.
    view()->addSubview(setButton);
    setButton->setFrame(12, 28, 28, 28);
    setButton->touchMargin = 8;
    setButton->onTap = [this] { presentInStack(routes().personalCentre()); };

    page->onScroll = [this, page] { scrollViewDidScroll(page->contentOffset().y()); };
    page->onBeginDragging = [this] { loginedView->wealthHomeLoginedViewNumberLabelAnimationShow(); };
}

TableView* WealthHomeController::makeTable(View* page)
{
    auto* table = page->add<TableView>();
    // Placed by the resting height and not below the header. A pulled header grows upwards only,
    // so its lower edge and the table keep their places.
    table->pin().fillX().top(WealthHomeLoginedView::restingHeight()).height(tableHeight);
    table->isScrollEnabled = false;
    table->rowHeight = 44.5;
    table->numberOfSections = [this] { return modelArray.size(); };
    table->numberOfRows = [this](int section) { return modelArray[section].size(); };
    table->heightForHeader = [](int section) { return section == 0 ? 0 : 14; };
    table->cellForRow = [this, table](IndexPath path) {
        const QList<Item>& section = modelArray[path.section];
        auto* cell = table->dequeue<WealthHomeTableViewCell>();
        cell->setWealthHomeTableViewCellModel(section[path.row], path, path.row == section.size() - 1);
        return cell;
    };
    table->didSelectRow = [this](IndexPath path) {
        // A copy, so that the action stays whole even if the menu changes while it runs.
        const Item item = modelArray[path.section][path.row];
        if (!item.unreadTypes.isEmpty())
            unreadCounts().clearAccountEntries(item.unreadTypes);
        item.open();
    };
    return table;
}

// A pull gives a negative offset: -40 stretches the header by 40 and leaves the button opaque.
// Scrolling up to 50 gives no stretch and an alpha of 0.5, and from 100 on the button is hidden.
void WealthHomeController::scrollViewDidScroll(qreal offset)
{
    constexpr qreal fadeDistance = 100;
    loginedView->stretch(std::max(-offset, 0.0));
    setButton->setAlpha(std::clamp(1 - offset / fadeDistance, 0.0, 1.0));
    setButton->setVisible(offset < fadeDistance);
}

void WealthHomeController::viewWillAppear(bool animated)
{
    BaseVC::viewWillAppear(animated);
    InvestOperateShareView::removeOperateShareViewFromCurrentVC(this);
    loginedView->wealthHomeLoginedViewAssignValueWithInitialValue("0.00");
    loginedView->wealthHomeLoginedViewAssignValueWithTotalRealValue(0);
    // The breakdowns wait for the new summary with the header: the last one may be of a user who has logged out.
    wealthModel = {};

    const bool hasLoggedOut = BusinessTypeManager::sharedBusinessManager().fetchCurrentType() == Flow::outlogin;
    requestAccountInfoData();
    if (hasLoggedOut) {
        // The reward and repayment texts sit in the menu and not in the summary, so they have to
        // be emptied separately after a logout.
        showMenuTexts({}, {});
        // Not from within the change of screens that is under way.
        post(this, [this] { selectHomeTab(); });
    }
    setNotificationPoint();
}

void WealthHomeController::viewWillDisappear(bool animated)
{
    BaseVC::viewWillDisappear(animated);
    // A popup lies on the window, not in this view, and would otherwise stay above the next
    // screen.
    removePopup();
}

// Removes the previous popup first, since m_popup can track only one.
void WealthHomeController::showPopup(BreakdownPopup* popup)
{
    removePopup();
    m_popup = popup;
    appWindow()->addSubview(popup);
}

void WealthHomeController::removePopup()
{
    // The QPointer turns null once the popup is destroyed, so calling this without an open popup
    // does nothing.
    if (m_popup)
        m_popup->remove();
}

void WealthHomeController::setNotificationPoint()
{
    // The table exists only after viewDidLoad. An earlier call can be dropped, because
    // viewWillAppear sets the dots again.
    if (!maintableView)
        return;
    for (QList<Item>& section : modelArray) {
        for (Item& item : section)
            item.isShow = unreadCounts().hasAccountEntries(item.unreadTypes);
    }
    maintableView->reloadData();
}

void WealthHomeController::requestAccountInfoData()
{
    bussineDataService::shareAysnService(Api::User::account)
        .startHttpRequest({}, Api::User::account, false, {}, false, this);
}

// Withdrawal needs a payment password: a user with the flag at 1 goes to the form, anyone else is
// asked to set one. The busy check keeps a second tap from starting the request twice.
void WealthHomeController::requestDataPersonalInfo()
{
    if (investMeshCC.isBusy())
        return;
    investMeshCC.investOperateRequestRealName([this](const PersonalInfoModel& user) {
        user.is_paypwd_mobile_set.integer() == 1 ? push(new ExtractMoneyVC) : investMeshCC.askToSetPayPassword();
    });
}

// Does nothing when the stored login is incomplete. The answer comes back to requestDidFinished or
// requestFailed, told apart there by its business code.
void WealthHomeController::AutomaLogin()
{
    const Keychain::Login& login = env().keychain->login();
    if (!login.isComplete())
        return;
    const Params params{
        {"account", login.account}, {"password", PassCipher::encrypt(login.password)}, {"is_hand", "1"}};
    bussineDataService::shareAysnService(Api::Auth::login)
        .startHttpRequest(params, Api::Auth::login, false, {}, true, this);
}

// A summary whose data is not an object is ignored, which leaves the header at its initial zeros.
void WealthHomeController::requestDidFinished(const Answer& answer)
{
    if (answer.busineCode == Api::Auth::login)
        requestAccountInfoData();
    else if (answer.busineCode == Api::User::account && answer.backData.isObject())
        showSummary(fromJson<WealthHomeModel>(answer.backData));
}

// Only a login that the service answered with a refusal is reported. A login without an answer and
// a failed summary pass silently, so a lost connection doesn't send the user to the login screen.
void WealthHomeController::requestFailed(const Answer& answer)
{
    if (answer.busineCode != Api::Auth::login || !answer.wasReceived)
        return;
    Alert::ask(this, "登录失败", answer.MSG, {"确定"}, [this](int) {
        presentLogin(this, false);
        selectHomeTab();
        defaults().set(Keys::accountLogin, false);
    });
}

void WealthHomeController::showSummary(const WealthHomeModel& model)
{
    wealthModel = model;
    // The text needs both parts: month 5 and total 1200.00 give "5月待回款1200.00元". If either is
    // empty, the row shows no text.
    const bool knowsRepayment = !model.current_month.isEmpty() && !model.will_repay_total_amont.isEmpty();
    const QString repayment = QString("%1月待回款%2元").arg(model.current_month, model.will_repay_total_amont);
    showMenuTexts(model.recharge_reward, knowsRepayment ? repayment : QString());
    loginedView->wealthHomeLoginedViewAssignValueWithModel(model);
    loginedView->wealthHomeLoginedViewNumberLabelAnimationShow();
}

// Empty strings clear the texts. The reload is needed because cells hold their own copy of the
// text.
void WealthHomeController::showMenuTexts(const QString& rechargeReward, const QString& dueThisMonth)
{
    modelArray[0][0].rightText = rechargeReward;
    modelArray[1][0].rightText = dueThisMonth;
    maintableView->reloadData();
}

void WealthHomeController::WealthHomeLoginedViewAccoutSwipe(qint64 index)
{
    if (index == 0)
        selectHomeTab();
    else if (index == 1)
        pushTitled(routes().investRecordList(), "投资记录");
}

// A null screen skips the title but is still handed to push.
void WealthHomeController::pushTitled(ViewController* screen, const QString& title)
{
    if (screen)
        screen->setTitle(title);
    push(screen);
}

void WealthHomeController::selectHomeTab()
{
    // There is no shell to switch while the screen is outside a tab bar controller.
    if (TabBarController* shell = tabBarController())
        shell->setSelectedIndex(HomeTabBarController::Home);
}
