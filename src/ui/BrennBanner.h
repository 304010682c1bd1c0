#pragma once

#include "platform/Json.h"

/// One promotional picture and where it leads.
struct BrennBanner {
    /// From one banner of the service's answer.
    static BrennBanner fromBannerDic(const QJsonValue& dictionary);
    /// From a list of them; entries of another type are skipped.
    static QList<BrennBanner> listFrom(const QJsonValue& list);

    QString description() const;

    Text bannerID;
    Text bannerTitle;
    Text bannerLink;
    Text bannerImageURLString;
};
