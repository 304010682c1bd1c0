#pragma once

#include "core/BaseVC.h"

class WebView;

/// Where a web page was opened from, where that changes how it behaves.
namespace WebSource {

using Name = const char* const;

inline Name discoverHome = "fromDiscoverHome";
inline Name newcomerPage = "fromHomeNewPersonSource";
/// Back asks the page whether to leave.
inline Name myReward = "myreward";
/// Back dismisses the stack that holds the page.
inline Name webRegister = "webregister";

} // namespace WebSource

/// Shows a page of the mobile web site with the user's session, and carries out the commands that the page links to.
///
///     push(new NewproductWebViewController("我的奖励", webPageUrl("#/myReward"), WebSource::myReward));
class NewproductWebViewController : public BaseVC {
public:
    explicit NewproductWebViewController(const QString& title = {}, const QString& address = {},
                                         const QString& source = {});
    /// "充值", with the details button: the page that binds a card and recharges.
    static NewproductWebViewController* rechargePage();
    /// The same for the page that submits a payment, offered when the balance is too low.
    static NewproductWebViewController* submitPayPage();

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;
    void backClicked() override;

    /// Loads the page again, under the progress overlay.
    void refreshCurrentWebData();

    /// The page's address; "http://" is put before one without a scheme.
    QString imagetag;
    QString source;
    /// Shows the button "明细".
    bool ifhavedetail = false;
    /// The host that gets the cookies; the mobile web site when empty.
    QString wap_host_url;
    /// Null until the view is built.
    WebView* mainWebView = nullptr;

private:
    struct Navigation;

    bool isDiscoverTab() const { return source == WebSource::discoverHome; }
    bool initWapCookie();
    void loadPage();
    bool shouldStartLoad(const QUrl& url);
    void webViewDidFinishLoad();

    // Each answers whether the navigation was one of its commands.
    bool openScreen(const QString& segment);
    bool share(const Navigation& navigation);
    bool changeScreen(const Navigation& navigation);
    bool passesLoginGate();

    void deatilebtn();
    void rewardHistoryClick();
    void showTitleAndButton(const QStringList& fields);

    void leave();
    void stepBackOrLeave();
    void getBackRefreshData();
    void askPage(const QString& script, std::function<void(const QString&)> done);

    void updateDiscovery(const QString& segment);
    void showDiscoveryMarker();

    /// The page is part of a payment, so Back steps back inside it.
    bool m_isPaying = false;
    bool m_hasPage = false;
    Timer m_patience;
};
