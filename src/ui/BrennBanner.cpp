/*
 * Reads banners from JSON leniently: a link or picture that is missing or of another type leaves
 * its field empty, and the banner still counts.
 */
#include "ui/BrennBanner.h"

BrennBanner BrennBanner::fromBannerDic(const QJsonValue& dictionary)
{
    BrennBanner banner;
    banner.bannerID = Text::from(dictionary["id"]);
    banner.bannerTitle = Text::from(dictionary["title"]);
    if (dictionary["href"].isString())
        banner.bannerLink = dictionary["href"].toString();
    // The url is expected from its two slashes on, since "http:" is put in front. Without "img"
    // the lookup gives an undefined value, not an object.
    if (const QJsonValue attach = dictionary["img"]["attach"]; attach.isObject())
        banner.bannerImageURLString = attach["url"].isString() ? "http:" + attach["url"].toString() : QString("");
    return banner;
}

QList<BrennBanner> BrennBanner::listFrom(const QJsonValue& list)
{
    QList<BrennBanner> banners;
    for (const QJsonObject& dictionary : fromJson<QList<QJsonObject>>(list))
        banners << fromBannerDic(dictionary);
    return banners;
}

QString BrennBanner::description() const
{
    return QString("banner:{\n      bannerID:%1\n      bannerImageURL:%2\n      bannerLink:%3\n}")
        .arg(QString(bannerID), QString(bannerImageURLString), QString(bannerLink));
}
