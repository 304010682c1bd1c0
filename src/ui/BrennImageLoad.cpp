/*
 * Gets a picture from the cache's memory, else from its file, else by a download that is decoded
 * and stored under its address. Each step is bound to an owner and ends with it. For an image view
 * the owner is a ViewLoad, a child of the view, so deleting that child cancels one load and leaves
 * the view alone.
 */
#include "ui/BrennImageLoad.h"

#include "platform/Environment.h"
#include "platform/HttpClient.h"
#include "ui/BrennBannerImageCache.h"
#include "ui/PictureCycle.h"

namespace BrennImageLoad {
namespace {

constexpr int attempts = 3;
constexpr Duration retryPause = 2s;

void attempt(QObject* owner, const QString& url, int attemptsLeft, const Completion& completion)
{
    auto* cache = &BrennBannerImageCache::sharedImageCache();
    const auto answered = [=](const HttpResponse& response) {
        // Only a failed connection leads to another attempt. An answer that did arrive but is not
        // ok ends the load with a null image, and so does a failure with attemptsLeft at 1.
        if (response.isOk())
            cache->decodeAndStore(response.body, url, tiedTo(owner, completion));
        else if (response.error != HttpResponse::Error::None && attemptsLeft > 1)
            after(owner, retryPause, [=] { attempt(owner, url, attemptsLeft - 1, completion); });
        else
            completion({});
    };
    // A retry starts at the cache again, so it finds a picture that another load has stored
    // meanwhile.
    cache->imageFromDiskWithKey(url, tiedTo(owner, [=](const QImage& image) {
                                    if (image.isNull())
                                        env().http->send({.url = url}, owner, answered);
                                    else
                                        completion(image);
                                }));
}

/// A view's load. A newer one takes its place, so that a late answer cannot show the wrong picture.
struct ViewLoad : QObject {
    static inline const QString name = "BrennImageLoad";

    explicit ViewLoad(ImageView* view)
    {
        // The search is limited to direct children, so the load of an image view nested in this
        // one is not deleted.
        if (QObject* earlier = view->findChild<QObject*>(name, Qt::FindDirectChildrenOnly))
            delete earlier;
        setObjectName(name);
        setParent(view);
    }

    PictureCycle placeholder;
};

} // namespace

void loadingImageWithURL(QObject* owner, const QString& url, Completion completion)
{
    if (!url.isEmpty())
        attempt(owner, url, attempts, [completion](const QImage& image) { notify(completion, image); });
}

void vq_setImageWithURL(ImageView* view, const QString& url, const Picture& placeholderImage, Completion completion)
{
    if (!placeholderImage.isNull())
        vq_setImageWithURL(view, url, {placeholderImage}, 0ms, completion);
}

void vq_setImageWithURL(ImageView* view, const QString& url, QList<Picture> placeholderImages,
                        Duration animationDuration, Completion completion)
{
    if (url.isEmpty())
        return;
    auto* load = new ViewLoad(view);
    load->placeholder.start(placeholderImages, animationDuration,
                            [view](const Picture& frame) { view->setImage(frame); });
    loadingImageWithURL(load, url, [=](const QImage& image) {
        // After a failure the placeholder stays, and the completion still gets the null image.
        if (!image.isNull()) {
            load->placeholder.stop();
            view->setImage(image);
        }
        notify(completion, image);
    });
}

} // namespace BrennImageLoad
