#pragma once

#include "core/BaseVC.h"

class WebView;

class showPayDelegate : public Listener {
public:
    /// Opens the appointment's pay sheet again.
    virtual void showpayView() { }
};

/// The ids of the agreements that are not a project's own.
namespace Agreement {

inline constexpr qint64 registration = 1;
inline constexpr qint64 service = 10;
inline constexpr qint64 appointmentLoan = 17;
inline constexpr qint64 appointment = 37;

} // namespace Agreement

/// Shows an agreement or a contract of the service.
class ZUPWebViewController : public BaseVC {
public:
    explicit ZUPWebViewController(const QString& title = {}, qint64 agreementId = 0, const QString& prjId = {});

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;
    void backClicked() override;

    qint64 agreementId;
    QString prjId;
    /// A full address, or a path below the service's base URL, in place of the agreement.
    QString urlStr;
    /// Opened from an appointment's pay sheet, which Back asks the delegate to open again.
    bool ifapply = false;
    bool isSetNavigationT = false;
    Guarded<showPayDelegate> delegate;
    /// Null until the view is built.
    WebView* webView = nullptr;

private:
    QString pageAddress() const;
};
