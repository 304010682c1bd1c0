/*
 * Shows a web page for newcomers and offers visitors who aren't signed in the registration, from a
 * navigation bar button or from the page itself. The page asks for it by starting to load an
 * action address, which shouldStartLoad() intercepts.
 */
#include "register/NewUserReadViewController.h"

#include "Tools/BaseTools/Tools.h"
#include "core/LoginGate.h"
#include "core/network/FormRequestSerializer.h"
#include "platform/WebView.h"
#include "register/RegisterVC.h"

void NewUserReadViewController::viewDidLoad()
{
    BaseVC::viewDidLoad();
    if (!isSignedIn())
        navigationBar()->setRightButton("立即注册", [this] { openRegistration(); });
    view()->onSwipe(View::Direction::Right, [this] { pop(); });

    auto* page = view()->add<WebView>();
    page->pin().fill();
    page->shouldStartLoad = [this](const QUrl& url) { return shouldStartLoad(url); };
    page->onFinishLoad = [page] {
        if (!isSignedIn())
            page->evaluate("showRegButton()");
        page->evaluate("hideOptions()");
    };
    page->load(webPageUrl("about.html?device=1&deviceId=" + percentEncoded(Tools::getIdfa())));
}

bool NewUserReadViewController::shouldStartLoad(const QUrl& url)
{
    // "page?action=reg" splits into "page?action" and "reg", opens the registration and is not
    // loaded. Another action value is stopped without effect. An address with two "=", like that
    // of the page itself, gives three parts and loads normally.
    const QStringList parts = QUrl::fromPercentEncoding(url.toEncoded()).split('=');
    if (parts.size() != 2 || !parts[0].endsWith("action"))
        return true;
    if (parts[1] == "reg")
        openRegistration();
    return false;
}

void NewUserReadViewController::openRegistration()
{
    // Keeps a repeated tap or link from presenting a second stack over the first.
    if (!presentedViewController())
        presentInStack(new RegisterVC);
}
