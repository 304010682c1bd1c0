#include "gallery/Gallery.h"

#include "core/Routes.h"
#include "news/NewsMenuView.h"
#include "support/WebSteps.h"

namespace {

void show(const Route<>& route, const QStringList& taps = {}, const QString& mobile = sandbox::demoMobile)
{
    signIn(mobile);
    pushScreen(route());
    for (const QString& name : taps)
        tap(name);
}

} // namespace

TEST_F(Gallery, NewsListController)
{
    show(routes().messageCentre);
}

TEST_F(Gallery, NewsListController_filter)
{
    show(routes().messageCentre, {"筛选"});
}

TEST_F(Gallery, NewsListController_empty)
{
    show(routes().messageCentre, {}, sandbox::unverifiedMobile);
}

TEST_F(Gallery, NewsDetailInfoController)
{
    show(routes().messageCentre, {"筛选", "开标提醒", "您关注的项目"});
}

TEST_F(Gallery, InformationCenterViewController)
{
    show(routes().informationCentre);
}

TEST_F(Gallery, InformationCenterViewController_latest)
{
    show(routes().informationCentre, {"最新动态"});
}

TEST_F(Gallery, InformationCenterViewController_media)
{
    show(routes().informationCentre, {"媒体报道"});
}

TEST_F(Gallery, InformationCenterViewController_empty)
{
    service().script("Public/getNews", Fault::answer(Reply::ok()));
    show(routes().informationCentre);
}

TEST_F(Gallery, NewsInfoViewController)
{
    show(routes().informationCentre, {"关于节假日"});
    EXPECT_TRUE(showsElement("summary"));
}

TEST_F(Gallery, NewsMenuView)
{
    const QList<NewsMenuView::Item> items{{"消息", "ZupAccount_xxtx"},     {"邀请好友", "ZupAccount_yqhy"},
                                          {"我的奖励", "ZupAccount_wdjl"}, {"体验金", "ZupAccount_tyj"},
                                          {"投资记录", "ZupAccount_tjjl"}, {"资金记录", "ZupAccount_zjjl"}};
    View* page = stage("按钮菜单");
    page->add<NewsMenuView>(items, NewsMenuView::Look::Titled, nullptr)->pin().left().top(20);
    page->add<NewsMenuView>(items.first(4), NewsMenuView::Look::ImagesOnly, nullptr)->pin().left().top(190);
}
