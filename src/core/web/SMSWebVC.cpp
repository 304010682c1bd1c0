#include "core/web/SMSWebVC.h"

#include "platform/WebView.h"

SMSWebVC::SMSWebVC(const QString& title, const QString& sourceURL)
    : sourceURL(sourceURL)
{
    setTitle(title);
}

void SMSWebVC::viewDidLoad()
{
    BaseVC::viewDidLoad();
    auto* page = view()->add<WebView>();
    page->pin().fill();
    page->load(sourceURL);
}
