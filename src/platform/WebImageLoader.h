#pragma once

#include <QCache>
#include <QImage>
#include <QObject>
#include <QThreadPool>

#include <functional>

/// Loads pictures by address, through a memory cache and a disk cache. Only what decodes is cached.
class WebImageLoader : public QObject {
public:
    /// Gets a null image after a failure.
    using Done = std::function<void(const QImage&)>;

    static WebImageLoader& shared();

    /// `done` runs at once for a picture in memory, else later, and not at all when the owner is gone.
    void load(const QString& url, QObject* owner, Done done);
    void prefetch(const QString& url)
    {
        load(url, this, [](const QImage&) {});
    }
    /// The picture if one of the caches holds it. This may read the disk; prefer `load`.
    QImage cached(const QString& url);
    /// Whether a picture is being read, decoded or written.
    bool isWorking() const { return m_working > 0; }

private:
    void inBackground(std::function<QImage()> work, Done done);
    void download(const QString& url);
    void deliver(const QString& url, const QImage& image);

    QCache<QString, QImage> m_memory{32 << 20};
    QHash<QString, QList<Done>> m_waiting;
    int m_working = 0;
    QThreadPool m_worker;
};
