#include "detail/product/SafeGuaranteeView.h"

#include "core/network/FormRequestSerializer.h"
#include "core/web/WebCookies.h"
#include "platform/ProgressOverlay.h"
#include "platform/WebView.h"

namespace {

QUrl insurancePage()
{
    return webPageUrl("#/insurance");
}

} // namespace

SafeGuaranteeView::SafeGuaranteeView()
{
    onSwipe(Direction::Left, [this] {
        if (delegate)
            delegate->leftSwipe();
    });
    onSwipe(Direction::Right, [this] {
        if (delegate)
            delegate->rightSwipe();
    });
    onSwipe(Direction::Down, [this] {
        if (delegate)
            delegate->downSwipe();
        if (m_web)
            m_web->load(insurancePage());
    });
}

void SafeGuaranteeView::addWebView()
{
    m_web = add<WebView>();
    m_web->pin().fill();
    m_web->onFinishLoad = [this] {
        m_isLoad = true;
        ProgressOverlay::hideAllFrom(this);
    };
    m_web->onFailLoad = [this] { ProgressOverlay::hideAllFrom(this); };
}

void SafeGuaranteeView::loadWeb()
{
    if (m_isLoad)
        return;
    if (!m_web)
        addWebView();
    WebCookies::prepare(insurancePage().adjusted(QUrl::RemoveFragment), false);
    ProgressOverlay::hideAllFrom(this);
    ProgressOverlay::showOn(this, "正在加载中...");
    m_web->load(insurancePage());
}
