/*
 * Builds the JSON objects and HTML pages that go into the sandbox's answers, out of data files,
 * page templates and the state of the world. Most functions only read that state; signIn() also
 * replaces the caller's session. Pages are made in two stages: agreementPage() assembles rows and
 * clauses as HTML, and filledPage() puts them into the template unchanged, so escaping has to
 * happen before that.
 */
#include "sandbox/Answers.h"

#include <QJsonDocument>

namespace sandbox {

QJsonValue locatedData(const World& world, const QString& name)
{
    // The placeholders are filled in while the file is still text, so they work at any depth of
    // the JSON. Text that does not parse comes out as an empty object.
    const QJsonDocument document = QJsonDocument::fromJson(world.located(file("data/" + name + ".json")).toUtf8());
    return document.isArray() ? QJsonValue(document.array()) : QJsonValue(document.object());
}

QString filledPage(const QString& name, const QMap<QString, QString>& values)
{
    QString page = file("web/" + name + ".html");
    for (auto it = values.cbegin(); it != values.cend(); ++it)
        page.replace("{{" + it.key() + "}}", it.value());
    return page;
}

QString pictureAddress(const World& world, const QString& fileName)
{
    return world.located("http:{pictures}/") + fileName;
}

QJsonObject avatarJson(const World& world, const User& user)
{
    // The address changes with the picture, because the app caches by address.
    const QString address =
        pictureAddress(world, QString("avatar/%1-%2.png").arg(user.uid).arg(qChecksum(user.avatar)));
    QJsonObject sizes;
    // Every size leads to the same picture.
    for (const char* key : {"url", "url_s50", "url_s100", "url_s300", "url_s700"})
        sizes[key] = address;
    return sizes;
}

QJsonObject signIn(Call& call, const User& user)
{
    World& world = call.world;
    // Replaces the whole session, so notes made before, such as a captcha or an SMS code, are
    // gone. Whatever depends on them must be checked before this call.
    call.session = {.uid = user.uid};

    QJsonArray reminders;
    for (const Project& project : world.projects) {
        // A reminder is listed only while the project has yet to open, so the time difference sent
        // is always positive.
        const qint64 seconds = secondsUntil(project.opensAt, world.now());
        if (user.reminders.contains(project.id) && seconds > 0)
            reminders << QJsonObject{{"obj_id", project.id}, {"start_bid_time_diff", QString::number(seconds)}};
    }
    const bool isRecharged = std::ranges::count(world.ledgerOf(user), LedgerEntry::Recharge, &LedgerEntry::kind) > 0;
    return {{"uid", user.uid},
            {"uname", user.name},
            {"identity_no", masked(user.identityNo, 4, 4)},
            {"is_newbie", user.isNewcomer},
            {"user_is_kvp", user.isCompanyMember},
            {"is_id_auth", user.isVerified()},
            {"is_paypwd_mobile_set", !user.payPassword.isEmpty()},
            {"is_binding_bank", !user.cards.isEmpty()},
            {"is_recharged", isRecharged},
            {"ava", avatarJson(world, user)},
            {"remindList", reminders}};
}

QJsonObject reminderJson(const User* user, const Project& project)
{
    // A null user has no reminder; the test also guards the use of the user's id below. With uid
    // "7" and project "42" the remind_id would be "742".
    const bool isSet = user && user->reminders.contains(project.id);
    return {{"is_available", flag(isSet)}, {"remind_id", isSet ? user->uid + project.id : "0"}};
}

QJsonArray periodsJson(const QList<Instalment>& plan, int repaidCount)
{
    QJsonArray periods;
    for (const Instalment& instalment : plan) {
        // The size is read before the new period is appended, so it is the index of this one. With
        // repaidCount 2, indexes 0 and 1 are marked as paid and index 2, labelled as period 3, is
        // still due.
        periods << QJsonObject{{"repay_periods", QString("第%1期").arg(periods.size() + 1)},
                               {"repay_date", dateText(instalment.date)},
                               {"pri_interest", grouped(instalment.principal + instalment.interest)},
                               {"principal", grouped(instalment.principal)},
                               {"yield", grouped(instalment.interest)},
                               {"rest_principal", grouped(instalment.restPrincipal)},
                               {"status", periods.size() < repaidCount ? "已还款" : "待还款"}};
    }
    return periods;
}

QString agreementPage(int id, const Project* project, const Order* order)
{
    // An id without an entry still gives a page, with the fallback title and no clauses.
    const QJsonValue agreement = data("agreements")[QString::number(id)];
    QString facts;
    const auto addFact = [&](const QString& label, const QString& value) {
        // Values such as project and bidder names are plain text and are escaped here, because
        // filledPage() inserts them as they are. Labels are not escaped.
        facts += QString("<tr><th>%1</th><td>%2</td></tr>").arg(label, value.toHtmlEscaped());
    };
    if (project) {
        addFact("项目名称", project->name);
        addFact("借款金额", grouped(project->demand) + "元");
        // The rate of the order wins over the project's yearly rate, so an agreement about an
        // order shows the terms of that order.
        addFact("预期年化利率", percent(order ? order->rate : project->yearRate()) + '%');
        addFact("借款期限", project->term.text());
        addFact("还款方式", project->repayWayText());
    }
    if (order) {
        addFact("合同编号", order->id);
        addFact("出借人", order->bidder);
        addFact("出借金额", grouped(order->amount) + "元");
        addFact("签订日期", dateText(order->time));
    }
    QString clauses;
    // A clause is a pair of heading and text. Both go in unescaped, so the data must hold them as
    // HTML.
    for (const QJsonValue clause : agreement["clauses"].toArray())
        clauses += QString("<h2>%1</h2><p>%2</p>").arg(clause[0].toString(), clause[1].toString());
    return filledPage("agreement",
                      {{"title", agreement["title"].toString("协议不存在")}, {"facts", facts}, {"clauses", clauses}});
}

} // namespace sandbox
