#pragma once

#include "platform/Listener.h"

#include <QCache>
#include <QImage>
#include <QThreadPool>

/// The banner pictures by address: in memory, and as downloaded in a folder that outlasts the run.
class BrennBannerImageCache : public QObject {
public:
    /// Gets a null image when there is none.
    using Found = std::function<void(const QImage&)>;

    BrennBannerImageCache();
    static BrennBannerImageCache& sharedImageCache();
    static QString cachedFileNameForKey(const QString& key);

    void storeToMemoryImage(const QImage& image, const QString& key);
    void storeToDiskImageWithImageData(const QByteArray& data, const QString& key);

    bool memoryCacheHasImageWithKey(const QString& key) const { return m_memoryCache.contains(key); }
    bool diskHasImageWithKey(const QString& key) const;
    QImage imageFromMemoryCacheWithKey(const QString& key) const;
    /// Answers at once from memory, else after reading the file.
    void imageFromDiskWithKey(const QString& key, Found found);
    /// Decodes downloaded bytes, and keeps them on both levels if they are a picture.
    void decodeAndStore(const QByteArray& data, const QString& key, Found found);

    void clearMemory() { m_memoryCache.clear(); }
    void clearDisk(Action completion = {});
    /// Removes the files of all other keys.
    void removeUselessImagesWithUsedImagesKeysArray(const QStringList& keys);

    /// Whether a file is being read, decoded or written.
    bool isWorking() const { return m_jobs > 0; }

    const QString diskRootCachePath;

private:
    QString fileFor(const QString& key) const { return diskRootCachePath + '/' + cachedFileNameForKey(key); }
    /// Runs the job after all earlier ones, off the main thread, and then `done` on it.
    void enqueue(Action job, Action done = {});
    void decode(std::function<QByteArray()> bytes, const QString& key, Found found);

    QCache<QString, QImage> m_memoryCache{16 << 20}; // in pixels
    int m_jobs = 0;
    QThreadPool m_ioQueue; // last, so that it finishes before the rest goes
};
