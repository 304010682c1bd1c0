/*
 * Serves news articles from the "news" data: a list by type, a single article as a filled HTML
 * page, and a text for sharing. The data holds ages in days instead of dates, and publishedAt
 * turns them into times relative to the world's clock. list and content both take their order from
 * articlesOfType, so the neighbours of an article match its place in the list.
 */
#include "sandbox/Answers.h"
#include "sandbox/Paging.h"

namespace sandbox {
namespace {

// Also decides which types list accepts.
const QMap<QString, QString> captions{{"1", "平台公告"}, {"2", "最新动态"}, {"3", "媒体报道"}};

/// Newest first.
QList<QJsonValue> articlesOfType(const QString& type)
{
    // Nothing is sorted here: the order is that of the data, which must therefore have the newest
    // articles first.
    QList<QJsonValue> articles;
    for (const QJsonValue& article : data("news").toArray()) {
        // The type must be a string in the data; a JSON number would never equal it.
        if (article["type"] == type)
            articles << article;
    }
    return articles;
}

QJsonValue needArticle(const Call& call, const QString& field)
{
    const QString id = call.need(field);
    for (const QJsonValue& article : data("news").toArray()) {
        if (article["id"] == id)
            return article;
    }
    throw Refusal{"文章不存在"};
}

QDateTime publishedAt(const World& world, const QJsonValue& article)
{
    // An article with a daysAgo of 3 is always three days old, whenever it is read. Without that
    // field it counts as published now.
    return world.now().addDays(-article["daysAgo"].toInt());
}

Reply list(Call& call)
{
    call.need("device_no");
    const QString type = call.need("news_type");
    if (!captions.contains(type))
        throw Refusal{"资讯类型不存在"};

    const auto row = [&](const QJsonValue& article) {
        QJsonObject json{{"id", article["id"]},
                         {"title", article["title"]},
                         {"type_display", captions[type]},
                         {"time_display", dateText(publishedAt(call.world, article))},
                         {"is_read", "0"},
                         {"source", article["source"].toString("Corvenna")},
                         {"content", article["summary"]}};
        // An article without a picture gets no thumb field at all, rather than an empty address.
        if (const QString picture = article["picture"].toString(); !picture.isEmpty())
            json["thumb"] = QJsonObject{{"url", call.world.pictureUrl + "/pictures/small/" + picture + ".png"}};
        return json;
    };
    // The first article also supplies latest_time, whichever page is asked for, so each type in
    // captions needs at least one article in the data.
    const QList<QJsonValue> articles = articlesOfType(type);
    const Page page(call.request, articles.size());
    return Reply::ok(QJsonObject{{"list", page.slice(articles, row)},
                                 {"latest_time", publishedAt(call.world, articles.first()).toSecsSinceEpoch()},
                                 {"page", page.json()}});
}

Reply content(Call& call)
{
    call.need("device_no");
    const QJsonValue article = needArticle(call, "news_id");
    const QList<QJsonValue> siblings = articlesOfType(article["type"].toString());
    const auto neighbour = [&](int step) {
        // Past either end, value() returns a null value without an id, and the result is "0". For
        // the first article, index 0 - 1 = -1 makes prev "0". As the newest come first, prev is
        // the newer neighbour.
        const QJsonValue other = siblings.value(siblings.indexOf(article) + step);
        return other["id"].toString("0");
    };
    // Source and summary are plain text placed into HTML, so their special characters are escaped.
    // The title goes out as JSON, outside the page, and stays as it is.
    const QString html = filledPage("news",
                                    {{"source", article["source"].toString("Corvenna").toHtmlEscaped()},
                                     {"date", dateText(publishedAt(call.world, article))},
                                     {"summary", article["summary"].toString().toHtmlEscaped()}});
    return Reply::ok(QJsonObject{{"title", article["title"]},
                                 {"content", html},
                                 {"page", QJsonObject{{"prev", neighbour(-1)}, {"next", neighbour(1)}}}});
}

Reply shareText(Call& call)
{
    const QJsonValue article = needArticle(call, "id");
    // Passing both texts in one call fills the markers together, so a "%2" within a title is not
    // replaced by the summary.
    return Reply::ok(QString("【%1】%2").arg(article["title"].toString(), article["summary"].toString()));
}

const Paths paths([](Router& router) {
    router.get("Public/getNews", Access::Anyone, list);
    router.get("Public/getNewsContent", Access::Anyone, content);
    router.post("Share/getNews", Access::Anyone, shareText);
});

} // namespace
} // namespace sandbox
