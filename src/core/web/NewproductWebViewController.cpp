/*
 * Shows a site page in a web view and turns special addresses in it into native actions.
 * shouldStartLoad first settles the cookies, then splits the address into a Navigation and offers
 * it to openScreen, share and changeScreen in turn; what none of them takes is loaded as a page.
 * Back is put to the page as a script question through askPage, whose answer decides between
 * staying, stepping back in the web history and leaving. m_hasPage, set when a load finishes,
 * tells askPage whether there is a page to ask. The discovery tab also keeps its unread markers in
 * step with the section shown.
 */
#include "core/web/NewproductWebViewController.h"

#include "Tools/BaseTools/Tools.h"
#include "core/AppDelegate.h"
#include "core/BusinessTypeManager.h"
#include "core/HomeTabBarController.h"
#include "core/LoginGate.h"
#include "core/NumberOfNotificationsManager.h"
#include "core/Routes.h"
#include "core/ShareManager.h"
#include "core/network/FormRequestSerializer.h"
#include "core/web/WebCookies.h"
#include "platform/WebView.h"
#include "ui/YCCustomAlertView.h"

namespace {

constexpr auto historyTitle = "历史流水记录";
constexpr auto shareTitle = "Corvenna";
/// What a page gets to draw itself before a script is run in it.
constexpr Duration drawingTime = 500ms;

/// The sections of the discovery page: the last segment of the address, and the type of their unread items.
constexpr std::pair<const char*, const char*> discoverySections[] = {
    {"investList", "discovery.investor_relations.report"},   {"notice", "discovery.investor_relations.notice"},
    {"newInfo", "discovery.investor_relations.information"}, {"sysNotice", "discovery.investor_relations.sysnotify"},
    {"optdata", "discovery.investor_relations.optdata"},
};

NumberOfNotificationsManager& unread()
{
    return NumberOfNotificationsManager::shareNumberOfNotificationsManager();
}

QString markerScript(QString name)
{
    // Script ids have no dots: "discovery.investor_relations.notice" becomes
    // 'discovery_investor_relations_notice'.
    return QString("showOrhideIcon('%1','show');").arg(name.replace('.', '_'));
}

/// The title, the history-button flag and the leave-on-Back flag in the answer of "goBackRefresh()".
QStringList backFields(QString answer)
{
    // "parameter=Bonus&1&0" gives Bonus, 1 and 0. Splitting an empty answer would give one empty
    // field, and showTitleAndButton would then blank the title.
    return answer.isEmpty() ? QStringList() : answer.remove("parameter=").split('&');
}

void selectTab(HomeTabBarController::Tab tab)
{
    AppDelegate::shared().tabShell()->setSelectedIndex(tab);
}

} // namespace

/// An address, split in the three ways in which pages write their commands.
struct NewproductWebViewController::Navigation {
    explicit Navigation(const QUrl& url)
    {
        const QString address = QUrl::fromPercentEncoding(url.toEncoded());
        // What follows the last slash, without the query: "/goDetail=12?x=1" gives "goDetail=12".
        segment = address.section('/', -1).section('?', 0, 0);
        // "/weibo?content=Hi" gives the head "/weibo" and the text "Hi"; without "?content=" both
        // hold the whole address.
        contentHead = address.section("?content=", 0, 0);
        contentText = address.section("?content=", -1);
        // "/alertTitle?parameter=Bonus&parameter=1" gives "/alertTitle?", "Bonus&" and "1".
        parameters = address.split("parameter=");
    }

    QString segment;
    QString contentHead;
    QString contentText;
    QStringList parameters;
};

NewproductWebViewController::NewproductWebViewController(const QString& title, const QString& address,
                                                         const QString& source)
    : imagetag(address)
    , source(source)
{
    setTitle(title);
}

NewproductWebViewController* NewproductWebViewController::rechargePage()
{
    auto* page = new NewproductWebViewController("充值", webPageUrl("#/addBank"));
    // Set before the page is shown, since viewDidLoad reads it to add the "明细" button.
    page->ifhavedetail = true;
    return page;
}

NewproductWebViewController* NewproductWebViewController::submitPayPage()
{
    NewproductWebViewController* page = rechargePage();
    // The site expects the fields without a separator.
    page->imagetag = webPageUrl("#/submitPay") + "device=1&deviceId=" + percentEncoded(Tools::getIdfa());
    return page;
}

void NewproductWebViewController::viewDidLoad()
{
    BaseVC::viewDidLoad();
    if (wap_host_url.isEmpty())
        wap_host_url = env().settings.webUrl();
    if (ifhavedetail)
        navigationBar()->setRightButton(
            "明细", [this] { deatilebtn(); }, 14);

    mainWebView = view()->add<WebView>();
    mainWebView->pin().fill();
    if (isDiscoverTab()) {
        setNavigationBarHidden(true);
        View* strip = view()->add(Qt::white);
        strip->pin().fillX().top().height(NavigationBar::statusHeight);
        mainWebView->pin().below(strip);
    }
    mainWebView->shouldStartLoad = [this](const QUrl& url) { return shouldStartLoad(url); };
    mainWebView->onFinishLoad = [this] { webViewDidFinishLoad(); };
    mainWebView->onFailLoad = [this] { ProgressOverlay::hideAllFrom(view()); };
    refreshCurrentWebData();
}

void NewproductWebViewController::viewWillAppear(bool animated)
{
    BaseVC::viewWillAppear(animated);
    // Loads the address anew on every appearance, so a return from another screen starts the page
    // over.
    loadPage();
    routes().hideInvestBar(true, this);
}

void NewproductWebViewController::viewWillDisappear(bool)
{
    routes().hideInvestBar(false, this);
}

void NewproductWebViewController::refreshCurrentWebData()
{
    if (!mainWebView)
        return;
    loadPage();
    // Old overlays go first, so that repeated refreshes do not stack them.
    ProgressOverlay::hideAllFrom(view());
    ProgressOverlay::showOn(view(), "正在请求...");
}

bool NewproductWebViewController::initWapCookie()
{
    return WebCookies::prepare(wap_host_url, isDiscoverTab());
}

void NewproductWebViewController::loadPage()
{
    initWapCookie();
    const bool hasScheme = imagetag.startsWith("http://") || imagetag.startsWith("https://");
    // An address that begins with "//" lacks the scheme name alone; a bare one lacks the slashes
    // too.
    mainWebView->load(hasScheme ? imagetag : (imagetag.startsWith("//") ? "http:" : "http://") + imagetag);
}

bool NewproductWebViewController::shouldStartLoad(const QUrl& url)
{
    // A page that is out of sight leaves the header cookie alone, or two pages would take it from each other for ever.
    if (isShown() && initWapCookie()) {
        // This load is given up and begun again with the prepared cookies; the new one comes back
        // through here and passes once initWapCookie returns false.
        mainWebView->load(url);
        return false;
    }
    const Navigation navigation(url);
    // Read by backClicked; another address, command or page, resets it.
    m_isPaying = navigation.segment == "submitPay" || navigation.segment == "payBankList";
    if (isDiscoverTab())
        updateDiscovery(navigation.segment);
    // The first handler that takes the address stops the search; true lets the web view load it.
    if (!openScreen(navigation.segment) && !share(navigation) && !changeScreen(navigation))
        return true;
    // The page's own address may be a command, and then no load ends.
    ProgressOverlay::hideAllFrom(view());
    return false;
}

void NewproductWebViewController::webViewDidFinishLoad()
{
    m_hasPage = true;
    ProgressOverlay::hideAllFrom(view());
    if (isDiscoverTab())
        after(this, drawingTime, [this] { showDiscoveryMarker(); });
}

// Opens the login screen when needed and then looks again; a command stopped here is not resumed
// by this class after a later login.
bool NewproductWebViewController::passesLoginGate()
{
    if (!isSignedIn())
        presentLogin(this);
    return isSignedIn();
}

bool NewproductWebViewController::openScreen(const QString& segment)
{
    const bool isDetail = segment.contains("goDetail");
    if ((isDetail || segment == "chongzhi") && !isSignedIn()) {
        showLoginVC();
    } else if (isDetail) {
        // "goDetail=12" opens product 12. With no "=" or several, the address is not a command for
        // this method.
        if (segment.count('=') != 1)
            return false;
        BusinessTypeManager::sharedBusinessManager().injectCurrentType(Flow::fromInvestToDetail);
        push(routes().productDetail(segment.section('=', 1), {}));
    } else if (segment == "chongzhi") {
        push(rechargePage());
    } else if (segment == "plist") {
        selectTab(HomeTabBarController::Projects);
    } else if (segment == "goLuckDraw") {
        presentLogin(this);
    } else if (segment == "goRegister") {
        presentInStack(routes().registration(false));
    } else if (segment == "goRecommend") {
        if (passesLoginGate())
            push(routes().inviteFriends());
    } else if (segment == "goUserSetting") {
        if (passesLoginGate())
            push(routes().personalCentre());
    } else if (segment == "goAccount") {
        if (passesLoginGate())
            selectTab(HomeTabBarController::Account);
    } else if (segment == "goFinanceRecord") {
        if (passesLoginGate())
            push(routes().investSummary());
    } else if (segment == "goNewGuest") {
        push(routes().newcomerPage());
    } else {
        // These two are taken as handled, so nothing opens and the web view does not load them.
        return segment == "goFinanceCZ" || segment == "goFinanceWY";
    }
    return true;
}

bool NewproductWebViewController::share(const Navigation& navigation)
{
    const QString& head = navigation.contentHead;
    const QString& text = navigation.contentText;
    if (navigation.segment == "fenxiang") {
        const QString advert = "Corvenna手机APP全新发布 ，13%~15% 高收益产品限量抢 ，充值抽奖100%中奖！";
        ShareManager::fenxiangcaidanWithContent(advert + ' ' + env().settings.value("store/url"), {}, shareTitle);
    } else if (head.endsWith("weibo")) {
        ShareManager::OneshareWithContent(text, shareTitle, ShareService::SinaWeibo);
    } else if (head.endsWith("weixin")) {
        ShareManager::OneshareWithContent(text, shareTitle, ShareService::WeChatSession);
    } else if (head.endsWith("toShare")) {
        ShareManager::fenxiangcaidanWithContent(text, {}, shareTitle);
    } else if (head.endsWith("toNewShare")) {
        // "A&content=B&content=C" shares B under the title A, with C in both other places. Fewer
        // than three pieces share nothing, yet the command counts as handled.
        if (const QStringList pieces = text.split("&content="); pieces.size() >= 3)
            ShareManager::fenxiangcaidanWithContent(pieces[1], pieces.last(), pieces[0], pieces[2]);
    } else {
        return false;
    }
    return true;
}

bool NewproductWebViewController::changeScreen(const Navigation& navigation)
{
    const QStringList& parameters = navigation.parameters;
    if (navigation.segment == "goWebback") {
        // A page out of sight must not pop the screen above it.
        if (isShown())
            pop();
    } else if (navigation.segment == "rewardHistory") {
        rewardHistoryClick();
    } else if (parameters.first().endsWith("alertTitle?")) {
        showTitleAndButton(parameters.mid(1));
    } else if (parameters.first().endsWith("showError?")) {
        if (parameters.size() > 1)
            YCCustomAlertView::showError(parameters[1]);
    } else {
        return false;
    }
    return true;
}

void NewproductWebViewController::deatilebtn()
{
    push(new NewproductWebViewController("充值明细", webPageUrl("#/moneyRecord/50")));
}

void NewproductWebViewController::rewardHistoryClick()
{
    if (ViewController* history = routes().redPackets()) {
        history->setTitle(historyTitle);
        push(history);
    }
}

void NewproductWebViewController::showTitleAndButton(const QStringList& fields)
{
    // The split on "parameter=" leaves the separator on the title: "Bonus&" becomes "Bonus".
    if (!fields.isEmpty())
        setTitle(QString(fields[0]).remove('&'));
    if (fields.size() < 2)
        return;
    if (Text(fields[1]).boolean())
        navigationBar()->setRightButton(
            historyTitle, [this] { rewardHistoryClick(); }, 12);
    else
        navigationBar()->setRightView(nullptr);
}

void NewproductWebViewController::backClicked()
{
    // A further press of Back is ignored while the page is still being asked.
    if (m_patience.isActive())
        return;
    // Payment pages step back through the web history without asking the page.
    if (m_isPaying && mainWebView->canGoBack())
        return mainWebView->goBack();

    // A reference, so the assignment below changes the shared manager's flow.
    QString& flow = BusinessTypeManager::sharedBusinessManager().currentBusinessType;
    if (flow == Flow::naotiaozhuan || flow == Flow::fromShouYe) {
        flow = Flow::fromRechargeToLogin;
        popToRoot();
    }
    askPage("appCallPopJS()", [this](const QString& answer) {
        // Any other answer leaves the screen, the empty one of a silent page included.
        if (answer != "isMakeWeb")
            leave();
    });
}

void NewproductWebViewController::leave()
{
    if (source == WebSource::webRegister) {
        // Its own dismissal comes first; the callback then removes what the current controller
        // still presents.
        dismiss(false, [] {
            if (ViewController* screen = AppDelegate::shared().currentController(); screen->presentedViewController())
                screen->dismiss(false);
        });
    } else if (source == WebSource::myReward && mainWebView->canGoBack()) {
        stepBackOrLeave();
    } else {
        pop();
    }
}

void NewproductWebViewController::stepBackOrLeave()
{
    askPage("goBackRefresh()", [this](const QString& answer) {
        // The third field is the leave flag: "Bonus&1&0" steps back, while "Bonus&1&1" or a
        // shorter answer pops the screen.
        if (const QStringList fields = backFields(answer); fields.size() < 3 || Text(fields[2]).boolean())
            return pop();
        mainWebView->goBack();
        // The earlier page has its own title and button, so it is asked for them once it has had
        // time to draw.
        after(this, drawingTime, [this] { getBackRefreshData(); });
    });
}

void NewproductWebViewController::getBackRefreshData()
{
    mainWebView->evaluate("goBackRefresh()", [this](const QString& answer) { showTitleAndButton(backFields(answer)); });
}

// A page that has not arrived, or does not answer, must not hold the user on the screen.
void NewproductWebViewController::askPage(const QString& script, std::function<void(const QString&)> done)
{
    if (!m_hasPage)
        return done({});
    m_patience.start(2s, [done] { done({}); });
    mainWebView->evaluate(script, [this, done](const QString& answer) {
        // The time has run out and `done` has already been called; a late answer must not call it
        // twice.
        if (!m_patience.isActive())
            return;
        // Stopped before `done`, which may ask a second question, as leave does through
        // stepBackOrLeave; stopping afterwards would end that question's timer and lose its
        // answer.
        m_patience.stop();
        done(answer);
    });
}

void NewproductWebViewController::updateDiscovery(const QString& segment)
{
    if (segment == "foundApp")
        showDiscoveryMarker();
    // On the "investor" page, sections with unread items get their marker; opening a section
    // itself clears its entry.
    for (const auto& [sectionSegment, type] : discoverySections) {
        if (segment == "investor" && unread().hasDiscoveryEntry(type))
            mainWebView->evaluate(markerScript(type));
        else if (segment == sectionSegment)
            unread().clearDiscoveryEntry(type);
    }
}

void NewproductWebViewController::showDiscoveryMarker()
{
    // Before a page has loaded, or with no unread count above zero, no script is run.
    if (m_hasPage && unread().discoveryModel && unread().discoveryModel->count.integer() > 0)
        mainWebView->evaluate(markerScript("discovery_investor"));
}
