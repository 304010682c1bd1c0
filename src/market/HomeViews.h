#pragma once

#include "ui/BrennBannerView.h"

struct Answer;
class HttpBackDelegate;
class ImageView;
class Label;

/// The banners at the top of the home tab and of the recommend page. Until they arrive, and without any, it shows a
/// picture of our own. Each answer puts a new strip in place of the old one.
class HomeBannerView : public View, public BrennBannerDelegate {
public:
    HomeBannerView();

    /// Asks for the banners, unless the app has no address for them or is asking already.
    static void askForBanners(HttpBackDelegate* listener);
    static bool isBannerAnswer(const Answer& answer);

    void showBanners(const QJsonValue& backData);
    BrennBannerView* banner() const { return m_banner; }

    /// With the banner's title and link, which is never empty.
    std::function<void(const QString& title, const QString& link)> onOpen;

private:
    void clickWithBannerObj(const BrennBanner& banner) override;
    void replaceBanner(const QList<BrennBanner>& banners);

    BrennBannerView* m_banner = nullptr;
};

/// The home tab's row of icons.
class NewFinancingTabPointView : public View {
public:
    enum Entry { HotActivities, Appointments, Liquidation, CompanyPlan, More };

    NewFinancingTabPointView();

    /// The dot on the hot activities.
    ImageView* rmhdImgView = nullptr;
    std::function<void(Entry)> onEntry;
};

/// The bar that announces the newest notice; a tap opens it.
class RecommendPublicNoticeView : public View {
public:
    RecommendPublicNoticeView();

    /// Takes "title|address"; any other text changes nothing.
    void setNoticeAndUrlString(const QString& item);
    QString title() const;
    QString address() const { return m_address; }

    Action onClose;

private:
    Label* m_title;
    QString m_address;
};
