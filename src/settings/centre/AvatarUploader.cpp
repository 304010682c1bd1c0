/*
 * Turns a picture file into a JPEG on a worker thread, posts it as a multipart form and reports
 * the path it is stored under. The overlay goes up before the work starts and comes down when the
 * file proves unreadable or the answer arrives. Only an answer with a path reaches onStored.
 */
#include "settings/centre/AvatarUploader.h"

#include "core/network/FormRequestSerializer.h"
#include "core/network/HttpServer.h"
#include "platform/Alert.h"
#include "platform/ProgressOverlay.h"

#include <QBuffer>
#include <QImageReader>
#include <QPainter>
#include <QUuid>

namespace {

constexpr auto uploadPath = "/Public/Upload/uploadImg";
constexpr int jpegQuality = 30;

/// Empty for a file that is no picture.
QByteArray uprightJpeg(const QString& file)
{
    QImageReader reader(file);
    // Goes by the file's bytes, so a wrong extension does no harm.
    reader.setDecideFormatFromContent(true);
    // Turns the pixels as the photo's orientation mark says. The JPEG carries no such mark, so
    // without this a turned photo would lie on its side.
    reader.setAutoTransform(true);
    const QImage photo = reader.read();
    if (photo.isNull())
        return {};
    // A new image has none of the photo's metadata, and shows white where that was transparent.
    QImage opaque(photo.size(), QImage::Format_RGB32);
    opaque.fill(Qt::white);
    // The temporary painter ends with this statement, so the drawing is finished before the image
    // is saved.
    QPainter(&opaque).drawImage(opaque.rect(), photo);
    QBuffer jpeg;
    opaque.save(&jpeg, "JPEG", jpegQuality);
    return jpeg.data();
}

HttpRequest uploadRequest(const QByteArray& jpeg)
{
    const QByteArray boundary = "Boundary" + QUuid::createUuid().toByteArray(QUuid::Id128);
    HttpRequest request = FormRequestSerializer().requestWithMethod("POST", uploadPath, {});
    request.headers["Content-Type"] = "multipart/form-data; boundary=" + boundary;
    // The empty line ends the part's headers. The line break before the closing boundary belongs
    // to the boundary and not to the picture.
    request.body = "--" + boundary
        + "\r\nContent-Disposition: form-data; name=\"Filedata\"; filename=\"avatar.jpg\""
          "\r\nContent-Type: image/jpg\r\n\r\n"
        + jpeg + "\r\n--" + boundary + "--\r\n";
    return request;
}

} // namespace

void AvatarUploader::uploadImg(const QString& file, View* overlayHost)
{
    View* overlay = ProgressOverlay::showOn(overlayHost, "正在上传图片...");
    // The inner lambda's jpeg is computed while that lambda is being made, so reading and
    // compressing happen on the worker, and post then brings only the result back for sending.
    m_worker.start([=, this] { post(this, [=, this, jpeg = uprightJpeg(file)] { send(jpeg, overlay); }); });
}

void AvatarUploader::send(const QByteArray& jpeg, View* overlay)
{
    if (jpeg.isEmpty()) {
        overlay->remove();
        Alert::tell({}, "无法读取这张图片，请重新选择");
        return;
    }
    HttpServer::sharedHttpServer().send(uploadRequest(jpeg), {}, this, [=, this](auto, const message& answer) {
        overlay->remove();
        if (const QString path = answer.networkingRspData["result"].toString(); !path.isEmpty())
            notify(onStored, path);
    });
}
