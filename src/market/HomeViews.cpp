#include "market/HomeViews.h"

#include "Tools/Colors.h"
#include "platform/Views.h"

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
        button->pin().left(6 + int(entry) * width).width(width).fillY();
        button->onTap = [this, entry = entry] { notify(onEntry, entry); };
        if (entry == HotActivities) {
            rmhdImgView = button->add<ImageView>("red_dot");
            rmhdImgView->setAccessibleName("有新活动");
            rmhdImgView->pin().size(9, 9).centerX(21).centerY(-31);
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
    m_address = item.section('|', 1);
}

QString RecommendPublicNoticeView::title() const
{
    return m_title->text();
}
