/*
 * Builds three parts of the home tab: banners, a row of icons and a notice bar. They open nothing
 * themselves but report taps through callbacks, which the owner sets. The banner's address comes
 * from the settings and serves twice: to send the request and to recognise its answer.
 */
#include "market/HomeViews.h"

#include "Tools/Colors.h"
#include "core/network/bussineDataService.h"
#include "platform/Views.h"

namespace {

QString bannerPath()
{
    return env().settings.value("service/banner_path");
}

} // namespace

HomeBannerView::HomeBannerView()
{
    // The height is two fifths of the width: 150 on a screen of 375.
    pin().size(screenWidth(), std::round(screenWidth() * 0.4));
    replaceBanner({});
}

void HomeBannerView::askForBanners(HttpBackDelegate* listener)
{
    const QString path = bannerPath();
    // The check is made for each listener, so one screen's request does not hold back another's.
    if (!path.isEmpty() && !bussineDataService::isUnderWay(path, listener))
        bussineDataService::sharedDataService().startHttpRequest({}, path, false, {}, false, listener);
}

bool HomeBannerView::isBannerAnswer(const Answer& answer)
{
    // Without the first test, an answer with an empty code would match an address that is not set.
    return !bannerPath().isEmpty() && answer.busineCode == bannerPath();
}

void HomeBannerView::showBanners(const QJsonValue& backData)
{
    replaceBanner(BrennBanner::listFrom(backData));
}

void HomeBannerView::replaceBanner(const QList<BrennBanner>& banners)
{
    // The strip is built anew for each list, so the old one has to go first, or both would lie on
    // top of each other.
    if (m_banner)
        m_banner->remove();
    m_banner = add<BrennBannerView>(banners, "home_banner");
    m_banner->pin().fill();
    m_banner->delegate = static_cast<BrennBannerDelegate*>(this);
    // Shown last, when its size and its delegate are set.
    m_banner->show();
}

void HomeBannerView::clickWithBannerObj(const BrennBanner& banner)
{
    if (!QString(banner.bannerLink).isEmpty())
        notify(onOpen, QString(banner.bannerTitle), QString(banner.bannerLink));
}

NewFinancingTabPointView::NewFinancingTabPointView()
    : View(Qt::white)
{
    const std::tuple<Entry, const char*, const char*> entries[] = {{HotActivities, "热门活动", "home_activity"},
                                                                   {Appointments, "预约专区", "home_appoint"},
                                                                   {Liquidation, "变现管理", "home_liquidation"},
                                                                   {CompanyPlan, "Kelvo付", "home_company_plan"},
                                                                   {More, "更多", "home_more"}};
    const qreal width = (screenWidth() - 12) / std::size(entries);
    for (const auto& [entry, title, picture] : entries) {
        auto* button = add<Button>(title, 12, Colors::grey55);
        button->setImage(picture);
        button->setImagePosition(Button::ImagePosition::Top, 8);
        // An entry's number is also its place in the row, so the enum has to count up from 0
        // without gaps. On a screen of 375 each is 72.6 wide, and the last starts at 6 + 4 * 72.6
        // = 296.4.
        button->pin().left(6 + int(entry) * width).width(width).fillY();
        button->onTap = [this, entry = entry] { notify(onEntry, entry); };
        if (entry == HotActivities) {
            rmhdImgView = button->add<ImageView>("red_dot");
            rmhdImgView->setAccessibleName("有新活动");
            rmhdImgView->pin().size(9, 9).centerX(21).centerY(-31);
            // Hidden until the owner learns of something new.
            rmhdImgView->hide();
        }
    }
    pin().height(92);
}

RecommendPublicNoticeView::RecommendPublicNoticeView()
    : View(Qt::white)
    , m_title(add<Label>("", 13, Colors::grey55))
{
    setCornerRadius(10);
    add<ImageView>("home_notice")->pin().left(14).centerY();
    Button* close = Button::withImage("home_notice_close", "关闭公告");
    addSubview(close);
    close->pin().right().width(40).fillY();
    close->onTap = [this] { notify(onClose); };
    m_title->pin().left(38).before(close).fillY();
    pin().height(38);
}

void RecommendPublicNoticeView::setNoticeAndUrlString(const QString& item)
{
    if (!item.contains('|'))
        return;
    m_title->setText(item.section('|', 0, 0));
    // Only the first bar divides: "a|b|c" gives the title "a" and the address "b|c".
    m_address = item.section('|', 1);
}

QString RecommendPublicNoticeView::title() const
{
    return m_title->text();
}
