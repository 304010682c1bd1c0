#include "platform/WebImageLoader.h"

#include "platform/Environment.h"
#include "platform/Files.h"
#include "platform/HttpClient.h"

#include <QCryptographicHash>

namespace {

QString cacheFolder()
{
    return env().cachesDir + "/WebImages";
}

QString cacheFile(const QString& url)
{
    return cacheFolder() + '/' + QCryptographicHash::hash(url.toUtf8(), QCryptographicHash::Sha256).toHex();
}

} // namespace

WebImageLoader& WebImageLoader::shared()
{
    return env().shared<WebImageLoader>();
}

void WebImageLoader::load(const QString& url, QObject* owner, Done done)
{
    if (const QImage* image = m_memory.object(url))
        return done(QImage(*image));
    m_waiting[url] << tiedTo(owner, std::move(done));
    if (m_waiting[url].size() > 1)
        return;
    inBackground([file = cacheFile(url)] { return QImage::fromData(readFile(file)); },
                 [this, url](const QImage& image) { image.isNull() ? download(url) : deliver(url, image); });
}

QImage WebImageLoader::cached(const QString& url)
{
    const QImage* image = m_memory.object(url);
    return image ? *image : QImage::fromData(readFile(cacheFile(url)));
}

void WebImageLoader::inBackground(std::function<QImage()> work, Done done)
{
    ++m_working;
    m_worker.start([this, work, done] {
        post(this, [this, done, image = work()] {
            --m_working;
            done(image);
        });
    });
}

void WebImageLoader::download(const QString& url)
{
    env().http->send({.url = url}, this, [this, url](const HttpResponse& response) {
        if (!response.isOk())
            return deliver(url, {});
        const auto decodeAndKeep = [bytes = response.body, folder = cacheFolder(), file = cacheFile(url)] {
            const QImage image = QImage::fromData(bytes);
            if (!image.isNull() && makePrivateFolder(folder))
                writeFile(file, bytes);
            return image;
        };
        inBackground(decodeAndKeep, [this, url](const QImage& image) { deliver(url, image); });
    });
}

void WebImageLoader::deliver(const QString& url, const QImage& image)
{
    if (!image.isNull())
        m_memory.insert(url, new QImage(image), image.sizeInBytes());
    for (const Done& done : m_waiting.take(url))
        done(image);
}
