#pragma once

#include "core/BaseVC.h"
#include "records/models/TransferRecordModel.h"

class WebView;

/// Shows one of the user's contracts, whose HTML and title it gets from the service.
class ZUPWebPactViewController : public BaseVC {
public:
    enum SourceType { ByOrder = 1, ByReference };

    void viewDidLoad() override;
    void requestDidFinished(const Answer& answer) override;

    SourceType sourceType = ByReference;
    QString ordId;
    std::optional<RecordProtcolUrlModel> protcolUrlModel;
    /// Null until the view is built.
    WebView* webView = nullptr;

private:
    void requestData();
};
