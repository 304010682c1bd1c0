/*
 * Answers a user's request for messages, which are not stored but derived each time from
 * reminders, orders, ledger entries and rewards. messagesOf builds them with the time each falls
 * due, drops those still in the future and sorts the rest. list then filters by type, cuts out a
 * page and lets messageJson format it.
 */
#include "sandbox/Paging.h"
#include "sandbox/Router.h"

namespace sandbox {
namespace {

struct Message {
    /// The values of "remind_type".
    enum Type { Invested = 1, Opening = 31, Maturity = 33, Repaid = 34, Rewarded = 81 };

    Type type;
    /// What it is about: an order, a ledger entry, a reward or a project.
    QString subjectId;
    QDateTime time;
    QString text;
    const Project* project = nullptr;
};

// The keys also serve as the list of types that a request may ask for, so a new type needs an
// entry here.
const QMap<int, QString> titles{{Message::Invested, "投资成功"},
                                {Message::Opening, "开标提醒"},
                                {Message::Maturity, "到期提醒"},
                                {Message::Repaid, "回款提醒"},
                                {Message::Rewarded, "活动奖励"}};

/// Newest first.
QList<Message> messagesOf(World& world, const User& user)
{
    constexpr int daysOfWarning = 3;
    QList<Message> messages;

    // A copy, so the demo user's extra reminder never reaches the stored user.
    QMap<QString, int> reminders = user.reminders;
    if (&user == &world.demoUser())
        reminders.insert(openProjectId, 5); // set before the project opened
    for (const auto& [id, minutes] : reminders.asKeyValueRange()) {
        // Reminders for projects that cannot be found are skipped. The message falls due the
        // chosen number of minutes before opening; 5 minutes means 300 seconds.
        if (const Project* project = world.findProject(id))
            messages << Message{Message::Opening, id, project->opensAt.addSecs(-60 * minutes),
                                QString("您关注的项目%1将于%2开标。").arg(project->name, timeText(project->opensAt)),
                                project};
    }
    for (const Order* order : world.ordersOf(user)) {
        const Project* project = world.findProject(order->projectId);
        messages << Message{Message::Invested, order->id, order->time,
                            QString("您已成功投资%1，金额%2元。").arg(project->name, grouped(order->amount)), project};
        const QDate end = project->term.endFrom(order->interestStart());
        // Falls due three days before the end, at the order's time of day: with 30 days from order
        // to end, 27 days after the order.
        if (project->status == Status::Repaying || project->status == Status::Ended)
            messages << Message{Message::Maturity, order->id,
                                order->time.addDays(dayOf(order->time).daysTo(end) - daysOfWarning),
                                QString("您投资的%1将于%2到期。").arg(project->name, dateText(end)), project};
    }
    for (const LedgerEntry& entry : world.ledgerOf(user)) {
        if (entry.kind == LedgerEntry::Repayment)
            messages << Message{Message::Repaid, entry.id, entry.time,
                                QString("您有一笔%1元的回款已到账：%2。").arg(grouped(entry.amount), entry.remark)};
    }
    // These messages, like those on repayments, leave project null, and messageJson then omits the
    // project fields.
    for (const Reward& reward : user.rewards)
        messages << Message{Message::Rewarded, reward.id, reward.receivedAt,
                            QString("恭喜您获得%1，请在%2前使用。").arg(reward.name, dateText(reward.expiresAt))};

    // Upcoming reminders were added above regardless of time; this keeps them hidden until they
    // fall due.
    messages.removeIf([now = world.now()](const Message& message) { return message.time > now; });
    // A stable sort keeps messages of equal time in the order they were added.
    std::ranges::stable_sort(messages, std::greater(), &Message::time);
    return messages;
}

QJsonObject messageJson(const Message& message)
{
    // The type in front keeps ids apart when one order has two messages: order 7 gives 17 for the
    // investment and 337 for the maturity.
    QJsonObject json{{"news_id", QString::number(message.type) + message.subjectId},
                     {"remind_type", QString::number(message.type)},
                     {"remind_title", titles[message.type]},
                     {"remind_message", message.text},
                     {"show_time", timeText(message.time).chopped(3)}};
    if (message.project) {
        json["prj_id"] = message.project->id;
        json["prj_type"] = QString::number(int(message.project->family));
        json["prj_name"] = message.project->name;
    }
    return json;
}

Reply list(Call& call)
{
    const int type = call.need("type").toInt();
    // Type 0 stands for all messages; text that is not a number also reads as 0.
    if (type != 0 && !titles.contains(type))
        throw Refusal{"消息类型不存在"};
    QList<Message> messages = messagesOf(call.world, call.user());
    // Filtering comes before paging, so that the page is worked out from the matching messages
    // alone.
    messages.removeIf([type](const Message& message) { return type != 0 && message.type != type; });
    const Page page(call.request, messages.size());
    return Reply::ok(QJsonObject{{"data", page.slice(messages, messageJson)}, {"page", page.json()}});
}

const Paths paths([](Router& router) { router.get("Push/getPushMessage", Access::SignedIn, list); });

} // namespace
} // namespace sandbox
