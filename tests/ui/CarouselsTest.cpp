/*
 * Checks the picture views: the banner carousel with its downloads and cache, the looped strip,
 * the animated picture and the photo sheet. The sandbox is scripted to serve plain-coloured
 * pictures, so the colour of a view's middle pixel tells which one is showing. settle lets answers
 * arrive, advance moves the clock to trigger the timers, and the result is read from the pixels,
 * an index or what a delegate was told.
 */
#include "support/AppTest.h"
#include "ui/BrennBannerImageCache.h"
#include "ui/BrennBannerView.h"
#include "ui/BrennImageLoad.h"
#include "ui/CycleCarouslView.h"
#include "ui/GifView.h"
#include "ui/YCCustomSelectImageView.h"

#include <QDir>
#include <QGuiApplication>
#include <QJsonDocument>
#include <QWheelEvent>
#include <QWindow>

using testing::ElementsAre;

namespace {

const QString gifPath = ":/pictures/shakeAnimation.gif";

// The fixture is itself the banners' delegate and gathers the ids of tapped banners in the order
// of the taps.
class Carousels : public AppTest, public BrennBannerDelegate {
protected:
    /// An address that answers once, with a picture in the named colour.
    QString pictureOf(const QString& color)
    {
        QBuffer png;
        Picture::filled(color, {8, 4}).toImage().save(&png, "png");
        // The path ends in the colour's name, so a test can count the downloads of one picture
        // with sent("/test/red").
        service().script("/test/" + color, Fault::body(png.data()));
        return addressOf(color);
    }
    QString addressOf(const QString& name) { return "http:" + world().pictureUrl + "/test/" + name; }

    BrennBannerView* openBanners(const QStringList& colors)
    {
        View* page = stage();
        QList<BrennBanner> banners;
        // The colour serves as the banner's id too, which is why the clicks can be compared with
        // colour names.
        for (const QString& color : colors)
            banners << BrennBanner{color, color, {}, pictureOf(color)};
        auto* view = page->add<BrennBannerView>(banners, "banner_placeholder");
        view->pin().fillX().top().height(150);
        view->delegate = static_cast<BrennBannerDelegate*>(this);
        settle();
        return view;
    }
    void clickWithBannerObj(const BrennBanner& banner) override { clicked << banner.bannerID; }

    static QColor colorOf(View* view)
    {
        const QImage image = view->grab().toImage();
        return image.pixelColor(image.rect().center());
    }

    QStringList clicked;
};

} // namespace

TEST_F(Carousels, ABannerTakesOnlyWellTypedValues)
{
    // Four entries give three banners. The bare string is dropped, while objects with values of
    // the wrong type stay and have those fields empty.
    const QByteArray json = R"([{"id": 7, "href": "https://a/b", "img": {"attach": {"url": "//a/1.png"}}}, "junk",
                                {"href": 5, "img": {"attach": {"url": 5}}}, {"img": []}])";
    const QList<BrennBanner> banners = BrennBanner::listFrom(QJsonDocument::fromJson(json).array());
    ASSERT_EQ(banners.size(), 3);
    EXPECT_EQ(banners[0].bannerID, "7");
    EXPECT_EQ(banners[0].bannerLink, "https://a/b");
    EXPECT_EQ(banners[0].bannerImageURLString, "http://a/1.png");
    // Joined, so that one comparison proves all three to be empty.
    EXPECT_EQ(banners[1].bannerLink + banners[1].bannerImageURLString + banners[2].bannerImageURLString, "");
}

TEST_F(Carousels, BannersGoRoundByTimerSwipeAndWheel)
{
    BrennBannerView* view = openBanners({"red", "green", "blue"});
    // A banner stays for five seconds, so three rounds lead past blue and back to red.
    for (const char* color : {"red", "green", "blue"}) {
        EXPECT_EQ(colorOf(view), QColor(color));
        advance(5s);
    }
    EXPECT_EQ(colorOf(view), QColor("red"));
    // A drag to the right goes back one banner, from the first round to the last.
    drag(view, {120, 0});
    EXPECT_EQ(colorOf(view), QColor("blue"));
    EXPECT_EQ(view->bannerPageControl->currentPage(), 2);
    // From blue, two drags to the left lead over red to green. The third, of 20 points, is too
    // short to turn the page, so the tap lands on green. The single entry in clicked also shows
    // that no drag was taken for a tap.
    drag(view, {-120, 0});
    drag(view, {-120, 0});
    drag(view, {-20, 0});
    tap(view);
    EXPECT_THAT(clicked, ElementsAre("green"));

    QWheelEvent sideways({100, 100}, {}, {-200, 0}, {-200, 0}, {}, {}, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(appWindow()->windowHandle(), &sideways);
    // One second is well short of the five that the timer needs, so it is the wheel that has
    // turned green to blue.
    advance(1s);
    EXPECT_EQ(colorOf(view), QColor("blue"));
}

TEST_F(Carousels, BannersRestUnderAFingerAndOffScreen)
{
    BrennBannerView* view = openBanners({"red", "green", "blue"});
    // Sends single mouse events, so that the button can stay down while the clock moves.
    const auto mouse = [](QEvent::Type type, QPointF point, Qt::MouseButtons held) {
        QMouseEvent event(type, point, point, type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, held, {});
        QCoreApplication::sendEvent(appWindow()->windowHandle(), &event);
    };
    mouse(QEvent::MouseButtonPress, {100, 100}, Qt::LeftButton);
    // Long enough for two turns, had the finger not held the banner.
    advance(12s);
    // A touch that ends as neither a tap nor a swipe.
    mouse(QEvent::MouseMove, {100, 400}, Qt::LeftButton);
    mouse(QEvent::MouseButtonRelease, {100, 400}, Qt::NoButton);
    // The wait starts afresh on release: nothing has turned after 4900 ms, and the turn comes at
    // 5000 ms.
    advance(4900ms);
    EXPECT_EQ(view->currentBannerObjIndex(), 0);
    advance(100ms);
    EXPECT_EQ(view->currentBannerObjIndex(), 1);

    // Another screen covers the banners for longer than one turn. Once it is popped, the index is
    // unchanged and a full five seconds pass before the next turn.
    stage();
    advance(6s);
    topScreen()->pop();
    settle();
    EXPECT_EQ(view->currentBannerObjIndex(), 1);
    advance(5s);
    EXPECT_EQ(view->currentBannerObjIndex(), 2);
}

TEST_F(Carousels, FewerThanTwoBannersStayPut)
{
    BrennBannerView* none = openBanners({});
    advance(6s);
    // With no banner there is nothing to report; the later comparison of clicked would show a
    // stray entry.
    tap(none);
    EXPECT_EQ(none->bannerScrollView->middleImageView->image().name(), "banner_placeholder");

    BrennBannerView* one = openBanners({"red"});
    advance(6s);
    tap(one);
    EXPECT_THAT(clicked, ElementsAre("red"));
    drag(one, {-150, 0});
    // No shift remains after the drag, as a single banner has no neighbour to go to.
    EXPECT_EQ(one->bannerScrollView->shift(), 0);
    EXPECT_EQ(colorOf(one), QColor("red"));
}

TEST_F(Carousels, APictureIsDownloadedOnceAndKeptUnderItsDigest)
{
    auto& cache = BrennBannerImageCache::sharedImageCache();
    EXPECT_EQ(cache.cachedFileNameForKey(""), "d41d8cd98f00b204e9800998ecf8427e");
    auto* view = stage()->add<ImageView>();
    view->pin().fill();
    const QString red = pictureOf("red"), blue = pictureOf("blue");
    for (const QString& url : {red, blue, red}) {
        // With memory emptied before every load, the second load of red can only come from the
        // disk, hence the single request below.
        cache.clearMemory();
        BrennImageLoad::vq_setImageWithURL(view, url, {"red_dot", "app_logo"}, 200ms);
        settle();
    }
    advance(1s);
    EXPECT_EQ(colorOf(view), QColor("red"));
    EXPECT_EQ(sent("/test/red").size(), 1);

    // The argument names the pictures to keep: red is removed and blue stays.
    cache.removeUselessImagesWithUsedImagesKeysArray({blue});
    settle();
    EXPECT_FALSE(cache.diskHasImageWithKey(red));
    EXPECT_TRUE(cache.diskHasImageWithKey(blue));
    cache.clearDisk();
    settle();
    EXPECT_FALSE(cache.diskHasImageWithKey(blue));
}

TEST_F(Carousels, APictureWiderThanTheScreenIsDecodedAtTheScreensWidth)
{
    // In device pixels, rounded up, since that is the size at which the picture is decoded.
    const int widest = int(std::ceil(screenWidth() * qGuiApp->devicePixelRatio()));
    // If widest were 400, the wide picture would be served at 1200 by 384 and kept at 400 by 128,
    // in proportion. The narrow one, 200 by 40, must not be enlarged.
    const struct {
        QString name;
        QSize served, kept;
    } cases[] = {
        {"wide", {3 * widest, 3 * 128}, {widest, 128}},
        {"narrow", {widest / 2, 40}, {widest / 2, 40}},
    };
    for (const auto& [name, served, kept] : cases) {
        QImage picture(served, QImage::Format_RGB32);
        picture.fill(Qt::red);
        QBuffer jpeg;
        picture.save(&jpeg, "jpg");
        service().script("/test/" + name, Fault::body(jpeg.data()));
        // The first round downloads the picture and the second, with memory emptied again, reads
        // it from the disk. Both must give the same size.
        for (bool fromDisk : {false, true}) {
            BrennBannerImageCache::sharedImageCache().clearMemory();
            QImage loaded;
            BrennImageLoad::loadingImageWithURL(stage(), addressOf(name), [&](const QImage& image) { loaded = image; });
            settle();
            EXPECT_EQ(loaded.size(), kept) << name << fromDisk;
            // JPEG is lossy, so the red is checked against a threshold and not for equality.
            EXPECT_GT(loaded.pixelColor(loaded.rect().center()).red(), 240) << name << fromDisk;
        }
    }
}

TEST_F(Carousels, AFailedLoadReportsOnceAndKeepsNothing)
{
    auto* view = stage()->add<ImageView>();
    QList<bool> results;
    const auto load = [&](const QString& url) {
        // Each completion adds one entry, false for a null picture, so the list shows both the
        // outcome and how often it was reported.
        BrennImageLoad::vq_setImageWithURL(view, url, "banner_placeholder",
                                           [&](const QImage& image) { results << !image.isNull(); });
        settle();
    };
    service().script("/test/page", Fault::body("<html>"));
    load(addressOf("page"));
    EXPECT_THAT(results, ElementsAre(false));

    load("http://127.0.0.1:1/refused.png");
    // The refused connection is not reported at once: the count is still 1 after two seconds and
    // reaches 2 by the fourth. The following minute must add nothing.
    advance(2s);
    EXPECT_EQ(results.size(), 1);
    advance(2s);
    EXPECT_THAT(results, ElementsAre(false, false));
    advance(60s);
    EXPECT_EQ(results.size(), 2);
    // An answer that is no picture is final and is not requested again.
    EXPECT_EQ(sent("/test/page").size(), 1);
    EXPECT_EQ(view->image().name(), "banner_placeholder");
    const BrennBannerImageCache& cache = BrennBannerImageCache::sharedImageCache();
    for (const QString& url : {addressOf("page"), QString("http://127.0.0.1:1/refused.png")})
        EXPECT_FALSE(cache.diskHasImageWithKey(url) || cache.memoryCacheHasImageWithKey(url)) << url;
}

TEST_F(Carousels, TheLoopedStripJumpsBackToItsMiddleAndReportsRawPositions)
{
    struct : CycleCarouslViewDelegate {
        void cycleCarouslViewDidSelectItemAtIndex(CycleCarouslView*, int index) override { taps << index; }
        QList<int> taps;
    } owner;
    auto* view = stage()->add<CycleCarouslView>();
    view->pin().fillX().top().height(100);
    view->delegate = &owner;
    CycleCarouslViewManager settings{.itemCarouslList = {pictureOf("red"), pictureOf("green"), pictureOf("blue")},
                                     .dataItemType = CycleCarouslViewManager::ItemType::Addresses,
                                     .infiniteLoop = true};
    view->reloadCarouslView(settings);
    // Without an item width the timer must not move the strip.
    advance(3s);
    EXPECT_EQ(view->mainView->contentOffset().x(), 0) << "items without a width";

    settings.itemWidth = 375;
    settings.itemHeight = 100;
    view->reloadCarouslView(settings);
    // The pictures repeat every three positions: 17 leaves a remainder of 2, which is blue and
    // page 2. The tap still reports the raw 17.
    for (int tick = 0; tick < 17; ++tick)
        advance(3s);
    EXPECT_EQ(colorOf(view), QColor("blue"));
    EXPECT_EQ(view->pageControl()->currentPage(), 2);
    EXPECT_EQ(view->mainView->subviews().size(), 1);
    tap(view);
    // Thirteen more steps from 17 would make 30, but the tap reports 15. Both are multiples of 3,
    // so the jump back does not change the picture.
    for (int tick = 0; tick < 13; ++tick)
        advance(3s);
    tap(view);

    // With automatic scrolling finished, only the drag moves the strip, and the ten seconds after
    // it change nothing: the last report is 16.
    settings.isFinishAutoScroll = true;
    view->reloadCarouslView(settings);
    drag(view, {-150, 0});
    advance(10s);
    tap(view);
    EXPECT_THAT(owner.taps, ElementsAre(17, 15, 16));
}

TEST_F(Carousels, AGifPlaysEndlesslyOrItsPasses)
{
    const int frames = QImageReader(gifPath).imageCount();
    View* page = stage();
    auto* endless = page->add<GifView>(gifPath);
    const QImage second = endless->image().toImage();
    // The index is already one ahead of the first frame number. With four frames it runs 1, 2, 3,
    // 0, so three ticks reach 0 and a fourth brings back the picture saved above.
    EXPECT_EQ(endless->index(), 1);
    for (int tick = 1; tick < frames; ++tick)
        advance(80ms);
    EXPECT_EQ(endless->index(), 0);
    EXPECT_NE(endless->image().toImage(), second);
    advance(80ms);
    EXPECT_EQ(endless->image().toImage(), second);

    struct : GiftDelegate {
        void giftAnimationDidComplete() override { ++ends; }
        int ends = 0;
    } owner;
    auto* counted = page->add<GifView>(gifPath, 2);
    counted->delegate = &owner;
    counted->begin();
    // For four frames this is 5 times 30 ms, still short of the end of two passes. The extra
    // second then has room for a second report, which must not come.
    advance((2 * frames - 3) * 30ms);
    EXPECT_EQ(owner.ends, 0);
    advance(1s);
    EXPECT_EQ(owner.ends, 1);
    EXPECT_EQ(counted->index(), frames - 1);

    // A missing file, a bare header and plain text must all give a still, empty view.
    for (GifView* broken : {new GifView("/missing.gif"), GifView::withData("GIF89a"), GifView::withData("text")}) {
        page->addSubview(broken);
        EXPECT_FALSE(broken->isPlaying());
        EXPECT_TRUE(broken->image().isNull());
    }
}

TEST_F(Carousels, ThePhotoSheetReportsItsFirstTapAfterLeaving)
{
    struct : YCCustomSelectImageViewDelegate {
        void customSelectImageViewSelectWithViewType(int type, int source) override
        {
            // The sheet must be gone before its owner hears of the choice.
            EXPECT_FALSE(onScreen<YCCustomSelectImageView>());
            // Type and source share one number: type 2 with source 2 gives 22, and a cancel gives
            // 0.
            reports << 10 * type + source;
        }
        void customSelectImageViewCancel() override { reports << 0; }
        QList<int> reports;
    } owner;
    stage();
    const auto show = [&](int type) {
        auto* sheet = new YCCustomSelectImageView(type);
        sheet->selectImageDelegate = &owner;
        sheet->selectViewShow();
        settle();
    };
    show(2);
    // This tap neither reports nor closes the sheet, since the button is still there for the next
    // step.
    tapAt({100, 200});
    // Two taps in a row must yield one report, as the final list shows; the same holds for the
    // cancel button.
    doubleTap("拍摄照片");
    show(1);
    EXPECT_FALSE(sees("拍摄照片"));
    tap("本地图片");
    show(1);
    doubleTap("取消");
    EXPECT_THAT(owner.reports, ElementsAre(22, 11, 0));
}
