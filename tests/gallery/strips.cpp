#include "gallery/Gallery.h"

#include "ui/BrennBannerView.h"
#include "ui/CircleProgressView.h"
#include "ui/CustomProgress.h"
#include "ui/CustomerProgressBar.h"
#include "ui/CycleCarouslView.h"
#include "ui/DropMenuOverlay.h"
#include "ui/DropMenuTopBarView.h"
#include "ui/GifView.h"
#include "ui/RootScrollView.h"
#include "ui/SelectItemView.h"
#include "ui/SelectView.h"
#include "ui/XAnimationNumberLabel.h"
#include "ui/YCCustomSelectImageView.h"
#include "ui/YCSelectItemsScrollView.h"
#include "ui/ZUPHalfProgressCircleView.h"

TEST_F(Gallery, ZUPHalfProgressCircleView)
{
    View* page = stage("进度环");
    const Decimal share = Decimal(68) / 100;
    page->add<ZUPHalfProgressCircleView>(QRectF(45, 22, screenWidth() - 90, 140))->setProgress(share, true);

    auto* flat = page->add<CircleProgressView>(Qt::white);
    flat->setFrame(40, 230, 65, 65);
    flat->setTrackWidth(1);
    flat->setProgress(share);
    auto* round = page->add<CircleProgressView>(6, Colors::green, Colors::line);
    round->pin().matchY(flat).centerX().width(65);
    round->setProgress(share);
    auto* graded = page->add<ZUPProgressCircleView>();
    graded->pin().matchY(flat).right(40).width(65);
    graded->setLineWidth(4);
    graded->setLineTintColor(Colors::line);
    graded->addPercentLablefont(systemFont(12), Colors::orange);
    graded->addLableWithName("已售", systemFont(11), Colors::grey66);
    graded->changePercentLabelTextWithProgress(share);
    graded->setProgress(share);
}

TEST_F(Gallery, CustomProgress)
{
    View* page = stage("进度条");
    auto* amount = page->add<XAnimationNumberLabel>("128,600.50", 30, Colors::orange);
    amount->pin().centerX().top(30);
    amount->showAnimation();
    auto* bar = page->add<CustomProgress>(Colors::greyE2, QColor("#4C84B3"));
    bar->pin().fillX(20).below(amount, 30).height(2);
    bar->setTureProgressValue(Text("40"));
    auto* gliding = page->add<CustomerProgressBar>();
    gliding->pin().fillX(20).below(bar, 30).height(6);
    gliding->setProgressTintColor(Colors::orange, Colors::greyE2);
    gliding->setProgressValue(0.7);
    advance(1s);
}

TEST_F(Gallery, YCSelectItemsScrollView)
{
    View* page = stage("标签栏");
    const QStringList topics = {"注册登录", "充值提现", "投资理财", "账户安全", "其他问题"};
    page->add<YCSelectItemsScrollView>(QRectF(0, 0, screenWidth(), 35), topics, true)->resetSelectState(2);
    const QStringList news = {"平台公告", "媒体报道", "行业资讯"};
    page->add<YCSelectItemsScrollView>(QRectF(0, 60, screenWidth(), 44), news, false);
    auto* header = page->add<SelectItemView>(QStringList{"获得记录", "使用记录"});
    header->pin().fillX().top(130).height(50);
    header->redDot(1)->show();
}

TEST_F(Gallery, TopScrollView)
{
    View* page = stage("频道");
    const QStringList names = {"日益升", "月益升", "年益升", "聚优宝"};
    qreal y = 0;
    TopScrollView* strip = nullptr;
    for (const bool isFourAcross : {true, false}) {
        for (const char* status : {"", "1", "2"}) {
            strip = page->add<TopScrollView>(QRectF(0, y, screenWidth(), 44), names);
            strip->setStatus(status);
            if (isFourAcross)
                strip->initWithNameButtons();
            y += 50;
        }
    }
    auto* pager = page->add<RootScrollView>(QRectF(0, y, screenWidth(), 100));
    pager->initWithViews(names);
    pager->setTopScrollView(strip);
    tap("月益升");
}

TEST_F(Gallery, PopMenuView)
{
    View* page = stage("筛选");
    auto* bar = page->add<DropMenuTopBarView>();
    bar->resetFramWithTitle("所有投资产品");
    bar->arrowAnimationWithIsDownFlag(false);
    auto* overlay = page->add<DropMenuOverlay>();
    overlay->pin().fillX().below(bar).bottom();
    overlay->open({{"所有投资产品", "red_dot"}, {"日益升", "red_dot"}, {"月益升", "red_dot"}}, 1, {});
}

TEST_F(Gallery, SelectView)
{
    stage("排序")->add<SelectView>()->pin().fill();
    tap("按期限排序");
}

TEST_F(Gallery, BrennBannerView)
{
    View* page = stage("轮播");
    page->add<BrennBannerView>(QList<BrennBanner>(3), "banner_placeholder")->pin().fillX().top().height(120);

    using Manager = CycleCarouslViewManager;
    Manager settings{.itemWidth = screenWidth(), .itemHeight = 120};
    settings.itemPictures = QList<Picture>(4, Picture::filled(Colors::orange));
    for (const qreal top : {130, 260}) {
        auto* carousel = page->add<CycleCarouslView>();
        carousel->pin().fillX().top(top).height(120);
        carousel->reloadCarouslView(settings);
        settings.pageControlStyle = Manager::PageControlStyle::Dots;
        settings.pageControlAliment = Manager::Aliment::Right;
    }
}

TEST_F(Gallery, GifView)
{
    stage("动图")->add<GifView>(":/pictures/shakeAnimation.gif")->pin().fill();
}

TEST_F(Gallery, YCCustomSelectImageView)
{
    stage();
    (new YCCustomSelectImageView(YCCustomSelectImageView::AlbumAndCamera))->selectViewShow();
}
