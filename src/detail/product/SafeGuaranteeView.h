#pragma once

#include "platform/View.h"

class WebView;

class SafeGuaranteeViewDelegate : public Listener {
public:
    virtual void leftSwipe() = 0;
    virtual void rightSwipe() = 0;
    virtual void downSwipe() = 0;
};

/// The insurance tab: a page of the mobile web site, which sees the user's session.
class SafeGuaranteeView : public View {
public:
    /// Does nothing once a load has finished.
    void loadWeb();

    Guarded<SafeGuaranteeViewDelegate> delegate;

private:
    void addWebView();

    /// Made at the first load, so that a detail does not start the web engine for nothing.
    WebView* m_web = nullptr;
    bool m_isLoad = false;
};
