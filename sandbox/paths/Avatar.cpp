/*
 * Changes a user's avatar in two requests. The first cuts the picture out of a multipart body,
 * checks that it decodes as an image and keeps it in the world's state; the second moves it from
 * there to the user by the path that the first answered with.
 */
#include "sandbox/Router.h"

#include <QImage>

namespace sandbox {
namespace {

struct Uploads {
    /// By the user's id and the path that the upload was answered with.
    QMap<std::pair<QString, QString>, QByteArray> pictures;
};

/// The content of a multipart body's part with this name.
QByteArray filePart(const Request& request, const QByteArray& name)
{
    const QByteArray prefix = "multipart/form-data; boundary=";
    const QByteArray type = request.headers.value("content-type");
    const QByteArray& body = request.body;
    // The three positions are tested together below, before sliced uses them. The 4 skips the
    // empty line after the part's headers, and the line break before the closing boundary is not
    // part of the picture.
    const qsizetype headers = body.indexOf("; name=\"" + name + '"');
    const qsizetype start = body.indexOf("\r\n\r\n", headers);
    const qsizetype end = body.indexOf("\r\n--" + type.mid(prefix.size()), start);
    if (!type.startsWith(prefix) || headers < 0 || start < 0 || end < start + 4)
        throw Refusal{"缺少文件: " + name};
    return body.sliced(start + 4, end - start - 4);
}

Reply uploadImg(Call& call)
{
    if (call.request.method != "POST" || !call.request.isSecure)
        throw Refusal{"请求方式错误"};
    const QString uid = call.user().uid;
    const QByteArray picture = filePart(call.request, "Filedata");
    if (QImage::fromData(picture).isNull())
        throw Refusal{"文件不是图片"};
    const QString path = "uploads/" + call.world.nextId() + ".jpg";
    call.world.state<Uploads>().pictures[{uid, path}] = picture;
    Reply reply = Reply::json({{"result", path}});
    reply.contentType = "text/html";
    return reply;
}

Reply uploadAva(Call& call)
{
    // take removes the upload, so a path works once, and with the user's id in the key it works
    // only for its uploader.
    const QByteArray picture = call.world.state<Uploads>().pictures.take({call.user().uid, call.need("path")});
    if (picture.isEmpty())
        throw Refusal{"图片不存在"};
    call.user().avatar = picture;
    return Reply::ok(QJsonObject(), "头像修改成功");
}

const Paths paths([](Router& router) {
    router.page("/Public/Upload/uploadImg", uploadImg);
    router.get("User/uploadAva", Access::SignedIn, uploadAva);
});

} // namespace
} // namespace sandbox
