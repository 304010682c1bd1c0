/*
 * Serves PNG and JPEG images that are drawn or decoded when asked for. The last segment of the
 * path alone names the picture or the user, and an unknown one ends in the shared 404 reply.
 */
#include "sandbox/Pictures.h"

#include "sandbox/Checks.h"

namespace sandbox {
namespace {

const Reply notFound{.status = 404, .contentType = "text/plain", .body = "Not found"};

Reply png(const QImage& image)
{
    return {.contentType = "image/png", .body = encoded(image, "png")};
}

/// "/pictures/NAME.png" or ".jpg"; "/pictures/small/NAME.jpg" has a third of the size.
Reply picture(Call& call)
{
    const QString& path = call.request.path;
    // The name ends at the first dot: "/pictures/small/a.jpg" looks up "a".
    QJsonObject entry = data("pictures")[path.section('/', -1).section('.', 0, 0)].toObject();
    if (entry.isEmpty())
        return notFound;
    // entry is a copy, so the stored size stays as it is. The division drops the remainder: 100
    // becomes 33.
    if (path.startsWith("/pictures/small/"))
        entry["size"] = QJsonArray{entry["size"][0].toInt() / 3, entry["size"][1].toInt() / 3};
    if (path.endsWith(".jpg"))
        return {.contentType = "image/jpeg", .body = encoded(drawPicture(entry), "jpg")};
    return png(drawPicture(entry));
}

Reply avatar(Call& call)
{
    // The uid has to be followed by a dash: "42-7.png" gives "42".
    const QString uid = call.request.path.section('/', -1).section('-', 0, 0);
    const auto user = std::ranges::find(call.world.users, uid, &User::uid);
    if (user == call.world.users.end())
        return notFound;
    return png(user->avatar.isEmpty() ? drawAvatar() : QImage::fromData(user->avatar));
}

const Paths paths([](Router& router) {
    router.page("/pictures/*", picture);
    router.page("/pictures/avatar/*", avatar);
    router.get("Public/verify", Access::Anyone, [](Call& call) { return png(drawCaptcha(issueCaptcha(call))); });
});

} // namespace
} // namespace sandbox
