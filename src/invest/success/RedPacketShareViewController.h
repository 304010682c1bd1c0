#pragma once

#include "core/BaseVC.h"
#include "invest/models/InvestModels.h"

class WebView;

/// The web page with the red packet that was won, which asks the user to share it.
class RedPacketShareViewController : public BaseVC {
public:
    RedPacketShareViewController(const QString& url, const QString& orderid);

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;
    /// Steps back in the page; at its start, asks a user who has not shared whether to leave.
    void backClicked() override;

    void requestDidFinished(const Answer& answer) override;

private:
    bool shouldStartLoad(const QUrl& url);
    void share();
    void addPopView();

    QString m_url;
    QString m_orderId;
    std::optional<SharkModel> sharkModel;
    WebView* m_webView = nullptr;
};
