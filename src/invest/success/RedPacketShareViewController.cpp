/*
 * Shows the page and catches its link for sharing, which never loads. The first share fetches the
 * content to be shared, and the answer calls share() again, now with the content at hand. Whether
 * that content has arrived also decides if going back needs a confirmation.
 */
#include "invest/success/RedPacketShareViewController.h"

#include "core/ShareManager.h"
#include "invest/InvestOperateShareView.h"
#include "invest/success/LeaveConfirmation.h"
#include "platform/WebView.h"

RedPacketShareViewController::RedPacketShareViewController(const QString& url, const QString& orderid)
    : m_url(url)
    , m_orderId(orderid)
{
}

void RedPacketShareViewController::viewDidLoad()
{
    BaseVC::viewDidLoad();
    setTitle("Corvenna");
    m_webView = view()->add<WebView>();
    m_webView->pin().fill();
    m_webView->shouldStartLoad = [this](const QUrl& url) { return shouldStartLoad(url); };
    m_webView->onFinishLoad = [this] {
        // A page without a title keeps the one that is shown.
        m_webView->evaluate("document.title",
                            [this](const QString& name) { setTitle(name.isEmpty() ? title() : name); });
    };
    // The parameters are joined with "&", so the address must already have a query.
    m_webView->load(m_url + "&device=1&app_version=" + percentEncoded(env().device.appVersion));
}

void RedPacketShareViewController::viewWillAppear(bool animated)
{
    BaseVC::viewWillAppear(animated);
    InvestOperateShareView::hiddenOperateShareView(true, this);
}

void RedPacketShareViewController::viewWillDisappear(bool)
{
    InvestOperateShareView::hiddenOperateShareView(false, this);
}

bool RedPacketShareViewController::shouldStartLoad(const QUrl& url)
{
    // The address is decoded first, so that an encoded "?" is found too. "x/toShare?content=abc"
    // is cut to "x/toShare" and shares; "x/rules" loads.
    if (!QUrl::fromPercentEncoding(url.toEncoded()).section("?content=", 0, 0).endsWith("toShare"))
        return true;
    share();
    return false;
}

void RedPacketShareViewController::share()
{
    if (sharkModel)
        ShareManager::sharkShareWithContent(sharkModel->content, sharkModel->qrcode, sharkModel->title,
                                            sharkModel->desc, sharkModel->url);
    else if (!bussineDataService::isUnderWay(Api::Share::shareSharkBonus, this))
        bussineDataService::sharedDataService().startHttpRequest(
            {{"id", m_orderId}, {"size", "430px"}}, Api::Share::shareSharkBonus, true, "正在请求", true, this);
}

void RedPacketShareViewController::requestDidFinished(const Answer& answer)
{
    sharkModel = fromJson<std::optional<SharkModel>>(answer.backData);
    // Without content share() would send the request again, so an unreadable answer ends here.
    if (sharkModel)
        share();
}

void RedPacketShareViewController::backClicked()
{
    // The page's own history comes first. A second step back while the card is open leaves without
    // another question.
    if (m_webView->canGoBack())
        m_webView->goBack();
    else if (sharkModel || view()->find<LeaveConfirmation>())
        pop();
    else
        addPopView();
}

void RedPacketShareViewController::addPopView()
{
    StyledText message("不分享至好友可是拿不到红包的哟！");
    // The ranges are start and length in the message: 0 to 2 is "不分享", 8 to 10 is "拿不到". New
    // wording needs new ranges.
    message.style(0, 3, LeaveConfirmation::emphasis).style(8, 3, LeaveConfirmation::emphasis);
    auto* confirmation = new LeaveConfirmation(message, {"离开", [this] { pop(); }}, {"分享", [this] { share(); }});
    confirmation->setBackgroundColor(QColor(0, 0, 0, 180));
    view()->addSubview(confirmation);
}
