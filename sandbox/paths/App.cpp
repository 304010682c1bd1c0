/*
 * Answers the app's general requests: statistics, update check, adverts and banners, unread
 * counts, push registration and agreement pages. The API routes are open to anyone, so a handler
 * that depends on the user looks the session's uid up and copes with finding nobody. The devices
 * that have reported themselves are remembered in the world's state, and this decides what the
 * statistics request is told next.
 */
#include "sandbox/Answers.h"

#include <QJsonDocument>
#include <QSet>

namespace sandbox {
namespace {

// The "ifa" values that have sent an "active" report; report fills the set and statisticsConfig
// reads it.
struct Installations {
    QSet<QString> reported;
};

/// Names the one report that the statistics service wants next from this device.
Reply statisticsConfig(Call& call)
{
    const User* user = call.world.findUser(call.session.uid);
    // Without a user the answer is "active" until the device's "ifa" has been reported, and
    // "register" afterwards. A signed-in user gets "register" before the first order and "invest"
    // after it. The "ifa" field is demanded only when nobody is signed in.
    QString action = "active";
    if (user)
        action = call.world.ordersOf(*user).isEmpty() ? "register" : "invest";
    else if (call.world.state<Installations>().reported.contains(call.need("ifa")))
        action = "register";
    return Reply::ok(QJsonObject{{"source", "AppStore"}, {"action", action}});
}

Reply report(Call& call)
{
    call.need("source");
    if (call.need("action") == "active")
        call.world.state<Installations>().reported << call.need("ifa");
    return Reply::ok();
}

Reply checkUpdate(Call& call)
{
    const QString installed = call.need("version");
    const QString& offered = call.world.offers.newVersion;
    // An empty offer means that there is no update, and the app gets its own version back. Any
    // other value is offered without being compared with the installed version.
    if (offered.isEmpty())
        return Reply::ok(QJsonObject{{"version", installed}, {"update", "0"}, {"download", ""}});
    return Reply::ok(QJsonObject{{"version", offered},
                                 {"update", "1"},
                                 {"download", call.world.webUrl + "/#/article/download"},
                                 {"iphone_remark", "1. 项目详情全新改版\n2. 投资流程更加顺畅\n3. 修复已知问题"}});
}

Reply launchAdverts(Call& call)
{
    call.need("platform");
    // An advert without a picture is how the service withdraws the one that the app has stored.
    if (!call.world.offers.launchAdvert)
        return Reply::ok(QJsonArray{QJsonObject{{"id", "0"}}});
    return Reply::ok(locatedData(call.world, "launchAdverts"));
}

// Collects by type the entries that lie under the group, as "account.awards.bonus" lies under
// "account". The sequence is the size of the whole list, not the number of matches, so that it can
// come back as "from": with 7 entries and a "from" of 5, only the last two are looked at and the
// new sequence is 7.
QJsonObject unreadGroup(const World& world, const QString& group, const QList<Unread>& all, qsizetype from = 0)
{
    const QString sequence = QString::number(all.size());
    QMap<QString, QJsonArray> itemsByType;
    int count = 0;
    // mid gives an empty list when "from" lies beyond the end, so the count is then 0.
    for (const Unread& unread : all.mid(from)) {
        if (unread.type.startsWith(group + '.')) {
            itemsByType[unread.type] << world.located(unread.item);
            ++count;
        }
    }
    QJsonArray entries;
    for (auto it = itemsByType.cbegin(); it != itemsByType.cend(); ++it) {
        entries << QJsonObject{
            {"type", it.key()}, {"sequence", sequence}, {"count", QString::number(it->size())}, {"messages", *it}};
    }
    return {{"type", group}, {"sequence", sequence}, {"count", QString::number(count)}, {"messages", entries}};
}

/// The app replaces the public groups and filters what it has seen, but adds up the account group, so that one
/// holds only what came after the sequence number that the app sends.
Reply unreadCounts(Call& call)
{
    World& world = call.world;
    const QJsonDocument held = QJsonDocument::fromJson(call.need("conts").toUtf8());
    if (!held.isArray())
        throw Refusal{"参数格式错误: conts"};

    // The public groups are always complete and need no user; the account group is added below for
    // a signed-in user whose app sent a mark for it.
    QJsonArray groups{unreadGroup(world, "invest", world.unread), unreadGroup(world, "discovery", world.unread)};
    const User* user = world.findUser(call.session.uid);
    for (const QJsonValue mark : held.array()) {
        if (user && mark["type"] == "account") {
            // A sequence that is not a JSON number reads as 0 and a negative one is raised to 0;
            // either way the whole list is considered.
            QJsonObject group = unreadGroup(world, "account", user->unread, std::max(0, mark["sequence"].toInt()));
            group["uid"] = user->uid;
            groups << group;
        }
    }
    return Reply::ok(groups);
}

Reply bindPushChannel(Call& call)
{
    // The fields must be present, but nothing is stored from them.
    for (const char* field : {"channel_id", "user_id", "client_type"})
        call.need(field);
    return Reply::ok();
}

Reply agreement(Call& call)
{
    return Reply::html(agreementPage(call.request["id"].toInt(), call.world.findProject(call.request["prj_id"])));
}

const Paths paths([](Router& router) {
    router.post("AppStats/iGetConfig", Access::Anyone, statisticsConfig);
    router.post("AppStats/iActive", Access::Anyone, report);
    router.post("AppStats/iGetRMessage", Access::Anyone, unreadCounts);
    router.get("MobileVersion/checkUpdate", Access::Anyone, checkUpdate);
    router.post("Public/monthActivityBanner", Access::Anyone, launchAdverts);
    router.getOrPost("Index/banner", Access::Anyone,
                     [](Call& call) { return Reply::ok(locatedData(call.world, "banners")); });
    router.post("Push/saveId", Access::Anyone, bindPushChannel);
    router.post("Push/delId", Access::Anyone, [](Call&) { return Reply::ok(); });
    router.page("/Index/Protocol/view", agreement);
});

} // namespace
} // namespace sandbox
