#include "core/web/ZUPWebViewController.h"

#include "Tools/BaseTools/Tools.h"
#include "core/Keys.h"
#include "core/Routes.h"
#include "platform/Notifications.h"
#include "platform/WebView.h"

ZUPWebViewController::ZUPWebViewController(const QString& title, qint64 agreementId, const QString& prjId)
    : agreementId(agreementId)
    , prjId(prjId)
{
    setTitle(title);
}

void ZUPWebViewController::viewDidLoad()
{
    BaseVC::viewDidLoad();
    view()->setBackgroundColor(Qt::black);
    webView = view()->add<WebView>();
    webView->pin().fill();
    webView->onSwipe(View::Direction::Right, [this] { pop(); });
    webView->onStartLoad = [this] {
        ProgressOverlay::hideAllFrom(view());
        ProgressOverlay::showOn(view());
    };
    webView->onFinishLoad = webView->onFailLoad = [this] { ProgressOverlay::hideAllFrom(view()); };

    const QString address = pageAddress();
    webView->load(QString("%1%2device=1&deviceId=%3&app_version=%4")
                      .arg(address, address.contains('?') ? "&" : "?", percentEncoded(Tools::getIdfa()),
                           percentEncoded(env().device.appVersion)));
}

QString ZUPWebViewController::pageAddress() const
{
    const QString base = env().settings.baseUrl();
    if (!ifapply && !urlStr.isEmpty()) {
        if (urlStr.startsWith("http://") || urlStr.startsWith("https://"))
            return urlStr;
        // Without the slash the path would become part of the host's name.
        return base + (urlStr.startsWith('/') ? "" : "/") + urlStr;
    }
    const QString agreement = base + "/Index/Protocol/view?id=" + QString::number(agreementId);
    return ifapply || prjId.isEmpty() ? agreement : agreement + "&prj_id=" + percentEncoded(prjId);
}

void ZUPWebViewController::viewWillAppear(bool animated)
{
    BaseVC::viewWillAppear(animated);
    if (isSetNavigationT)
        setNavigationBarHidden(false);
    routes().hideInvestBar(true, this);
}

void ZUPWebViewController::viewWillDisappear(bool)
{
    Notifications::post(Notices::payBanHiddenShow);
    routes().hideInvestBar(false, this);
}

void ZUPWebViewController::backClicked()
{
    if (ifapply && delegate)
        delegate->showpayView();
    pop();
}
