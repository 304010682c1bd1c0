#pragma once

#include <QJsonObject>

/// The summary of the company salary plan. Only texts count: a number reads as empty.
struct WealthHomeAddKVPModel {
    QString company_count, kvp_user_count, prj_count, income_count, is_kvp, logo_url;

    static WealthHomeAddKVPModel initDataWithDic(const QJsonObject& dic)
    {
        return {dic["company_count"].toString(), dic["kvp_user_count"].toString(), dic["prj_count"].toString(),
                dic["income_count"].toString(),  dic["is_kvp"].toString(),         dic["logo_url"].toString()};
    }
};
