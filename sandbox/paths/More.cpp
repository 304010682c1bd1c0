/*
 * Serves invitations with their QR code, the forum address, help questions and feedback. getInvite
 * hands out a picture address that carries the user's id and the wanted size, and invitationCode
 * later reads both back from that address, so the two must agree on its form. The other handlers
 * stand alone.
 */
#include "sandbox/Answers.h"
#include "sandbox/Checks.h"
#include "sandbox/Paging.h"
#include "sandbox/Pictures.h"

#include <qrencode.h>

namespace sandbox {
namespace {

QString invitationLink(const World& world, const QString& uid)
{
    return world.webUrl + "/about.html?invite=" + uid;
}

Reply getInvite(Call& call)
{
    const QString uid = call.user().uid;
    return Reply::ok(QJsonObject{
        {"logo", pictureAddress(call.world, "share.png")},
        {"qrcode", pictureAddress(call.world, QString("invite/%1-%2.png").arg(uid).arg(call.need("size").toInt()))},
        {"title", "邀请您加入Corvenna"},
        {"content", "我在Corvenna理财，100元起投，注册即送体验金。"},
        {"ur", invitationLink(call.world, uid)},
        {"recommend_code", uid},
        {"ext_data", QJsonArray{"邀请好友注册并投资，", "你们都能得到奖励", "扫一扫二维码，马上加入"}},
        {"desc", "好友通过您的链接注册，或在注册时填写您的推荐码，即成为您推荐的好友。"}});
}

/// "/pictures/invite/UID-SIZE.png": the user's link, about SIZE points wide at twice the resolution.
Reply invitationCode(Call& call)
{
    constexpr int quietZone = 4;
    // Takes the last part of the path up to its first dot: /pictures/invite/1001-200.png gives
    // 1001-200, split at the hyphen into id and size.
    const QString name = call.request.path.section('/', -1).section('.', 0, 0);
    const QByteArray link = invitationLink(call.world, name.section('-', 0, 0)).toUtf8();
    // Version 0 lets the library choose the smallest code that fits. It returns null on failure,
    // and the pointer frees the code on every way out.
    const std::unique_ptr<QRcode, decltype(&QRcode_free)> code(
        QRcode_encodeString8bit(link.constData(), 0, QR_ECLEVEL_M), QRcode_free);
    if (!code)
        throw Refusal{"无法生成二维码"};

    // Scanners need a blank margin of four modules on each side.
    const int side = code->width + 2 * quietZone;
    QImage image(side, side, QImage::Format_RGB32);
    image.fill(Qt::white);
    for (int i = 0; i < code->width * code->width; ++i) {
        // Only the lowest bit of a module says whether it is black. Modules run row by row: at
        // width 33, index 35 is column 2 of row 1.
        if (code->data[i] & 1)
            image.setPixelColor(quietZone + i % code->width, quietZone + i / code->width, Qt::black);
    }
    // A whole factor keeps all modules equally large. For size 200 and side 41, 200 / 41 = 4,
    // doubled to 8, gives 328 pixels. An unreadable size counts as 0 and gets the smallest factor,
    // 2.
    const int scale = std::clamp(name.section('-', 1).toInt() / side, 1, 10) * 2;
    return {.contentType = "image/png", .body = encoded(image.scaledToWidth(side * scale), "png")};
}

Reply forumAddress(Call& call)
{
    // The parameter is required, but its value does not affect the answer.
    call.need("url");
    return Reply::ok(call.world.webUrl + "/forum.html");
}

Reply helpQuestion(Call& call)
{
    // An unknown type gives an empty array, and so an empty list rather than a refusal.
    const QJsonArray questions = data("help")[call.need("type")].toArray();
    const Page page(call.request, questions.size());
    return Reply::ok(QJsonObject{{"list", page.slice(questions, std::identity())}, {"page", page.json()}});
}

Reply feedback(Call& call)
{
    checkMobileNumber(call.need("mobile"));
    // Exactly 200 is still accepted. The message is only checked, not kept.
    if (call.need("content").size() > 200)
        throw Refusal{"留言不能超过200个字"};
    return Reply::ok(QJsonObject(), "感谢您的反馈");
}

const Paths paths([](Router& router) {
    router.get("Share/getInvite", Access::SignedIn, getInvite);
    router.page("/pictures/invite/*", invitationCode);
    router.get("User/getBBsUrl", Access::SignedIn, forumAddress);
    router.page("/forum.html", [](Call&) { return Reply::html(file("web/forum.html")); });
    router.get("Public/helpQuestion", Access::Anyone, helpQuestion);
    router.post("Feedback/do_feedback", Access::Anyone, feedback);
});

} // namespace
} // namespace sandbox
