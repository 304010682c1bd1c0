/*
 * Keeps pictures on two levels: decoded images in memory, and the downloaded bytes in files named
 * by the MD5 of their key. File writes, reads for decoding and the decoding itself are queued as
 * jobs for a worker thread, and their results are posted back. The memory cache and the job count
 * have no lock and belong to the main thread.
 */
#include "ui/BrennBannerImageCache.h"

#include "platform/Environment.h"
#include "platform/Files.h"

#include <QBuffer>
#include <QCryptographicHash>
#include <QDir>
#include <QGuiApplication>
#include <QImageReader>

namespace {

/// A banner is never wider than the screen, so a picture is kept no wider than the screen's pixels. A JPEG is read
/// straight at the smaller size.
QImage decodedForScreen(QByteArray bytes, int widest)
{
    QBuffer buffer(&bytes);
    QImageReader reader(&buffer);
    const QSize size = reader.size();
    // Keeps the proportions: 3000 x 1000 with a widest of 1200 is read as 1200 x 400. The height
    // is at least 1, as a very flat picture would otherwise round to none. A size that cannot be
    // told beforehand is negative, so such a picture is read unscaled.
    if (widest > 0 && size.width() > widest)
        reader.setScaledSize({widest, std::max(int(std::lround(qreal(size.height()) * widest / size.width())), 1)});
    return reader.read();
}

} // namespace

BrennBannerImageCache::BrennBannerImageCache()
    : diskRootCachePath(env().cachesDir + "/com.Brenn.BannerImageCache.default")
{
    m_ioQueue.setObjectName("com.Brenn.BannerImageCache");
    // With one thread the jobs cannot overlap: a read queued after a write finds the whole file.
    m_ioQueue.setMaxThreadCount(1);
}

BrennBannerImageCache& BrennBannerImageCache::sharedImageCache()
{
    return env().shared<BrennBannerImageCache>();
}

QString BrennBannerImageCache::cachedFileNameForKey(const QString& key)
{
    return QCryptographicHash::hash(key.toUtf8(), QCryptographicHash::Md5).toHex();
}

void BrennBannerImageCache::enqueue(Action job, Action done)
{
    // Counts waiting jobs too. The count drops before `done` runs, and `done` may queue another
    // job.
    ++m_jobs;
    m_ioQueue.start([this, job, done] {
        job();
        post(this, [this, done] {
            --m_jobs;
            notify(done);
        });
    });
}

void BrennBannerImageCache::storeToMemoryImage(const QImage& image, const QString& key)
{
    // The cost is in pixels, so 1200 x 400 takes 480,000 of the limit. The cache owns the copy and
    // deletes it on eviction.
    if (!image.isNull() && !key.isEmpty())
        m_memoryCache.insert(key, new QImage(image), qsizetype(image.width()) * image.height());
}

void BrennBannerImageCache::storeToDiskImageWithImageData(const QByteArray& data, const QString& key)
{
    if (data.isEmpty() || key.isEmpty())
        return;
    enqueue([this, data, key] {
        if (makePrivateFolder(diskRootCachePath))
            writeFile(fileFor(key), data);
    });
}

bool BrennBannerImageCache::diskHasImageWithKey(const QString& key) const
{
    return QFile::exists(fileFor(key));
}

QImage BrennBannerImageCache::imageFromMemoryCacheWithKey(const QString& key) const
{
    const QImage* image = m_memoryCache.object(key);
    return image ? *image : QImage();
}

void BrennBannerImageCache::decode(std::function<QByteArray()> bytes, const QString& key, Found found)
{
    // The job fills this shared image and `done` reads it afterwards, so the two threads do not
    // use it at once.
    const auto image = std::make_shared<QImage>();
    const int widest = int(std::ceil(screenWidth() * qGuiApp->devicePixelRatio()));
    enqueue([=] { *image = decodedForScreen(bytes(), widest); },
            [=, this] {
                storeToMemoryImage(*image, key);
                found(*image);
            });
}

void BrennBannerImageCache::imageFromDiskWithKey(const QString& key, Found found)
{
    if (memoryCacheHasImageWithKey(key))
        found(imageFromMemoryCacheWithKey(key));
    else
        decode([file = fileFor(key)] { return readFile(file); }, key, found);
}

void BrennBannerImageCache::decodeAndStore(const QByteArray& data, const QString& key, Found found)
{
    // The original bytes are written, not the reduced picture, and `found` does not wait for the
    // file.
    decode([data] { return data; }, key,
           [=, this](const QImage& image) {
               if (!image.isNull())
                   storeToDiskImageWithImageData(data, key);
               found(image);
           });
}

void BrennBannerImageCache::clearDisk(Action completion)
{
    const auto clear = [this] {
        QDir(diskRootCachePath).removeRecursively();
        makePrivateFolder(diskRootCachePath);
    };
    enqueue(clear, completion);
}

void BrennBannerImageCache::removeUselessImagesWithUsedImagesKeysArray(const QStringList& keys)
{
    enqueue([this, keys] {
        QDir folder(diskRootCachePath);
        QStringList useless = folder.entryList(QDir::Files);
        // What is left after striking off the names in use belongs to no listed key.
        for (const QString& key : keys)
            useless.removeOne(cachedFileNameForKey(key));
        for (const QString& name : useless)
            folder.remove(name);
    });
}
