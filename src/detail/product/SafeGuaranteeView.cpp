/*
 * Creates its web view at the first loadWeb and shows an overlay while the page loads. A finished
 * load makes later calls return at once; after a failed one, the next call tries again in the same
 * web view. A downward swipe loads the page anew in either case.
 */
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

void SafeGuaranteeView::addWebView()
{
    m_web = add<WebView>();
    m_web->pin().fill();
    m_web->onFinishLoad = [this] {
        m_isLoad = true;
        ProgressOverlay::hideAllFrom(this);
    };
    m_web->onFailLoad = [this] { ProgressOverlay::hideAllFrom(this); };
    m_web->onSwipe(Direction::Left, [this] {
        if (delegate)
            delegate->leftSwipe();
    });
    m_web->onSwipe(Direction::Right, [this] {
        if (delegate)
            delegate->rightSwipe();
    });
    m_web->onSwipe(Direction::Down, [this] {
        if (delegate)
            delegate->downSwipe();
        m_web->load(insurancePage());
    });
}

void SafeGuaranteeView::loadWeb()
{
    if (m_isLoad)
        return;
    if (!m_web)
        addWebView();
    WebCookies::prepare(insurancePage().adjusted(QUrl::RemoveFragment), false);
    // Removes the overlay of an earlier load that has not ended, so that two never pile up.
    ProgressOverlay::hideAllFrom(this);
    ProgressOverlay::showOn(this, "正在加载中...");
    m_web->load(insurancePage());
}
