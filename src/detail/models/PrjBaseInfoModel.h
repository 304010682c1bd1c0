#pragma once

#include "platform/Json.h"

/// One row of facts.
struct KeyValueModel {
    Text k, v;
    JSON_FIELDS(k, v)

    /// The label of the tips line under the basic facts.
    static constexpr const char* tipsKey = "SECOND_SHOW_BAOLI";
    /// The label of a row whose value is the id of the project that this one was made from.
    static constexpr const char* parentProjectKey = "__URL__";
};

/// A titled group of facts.
struct KeyValueSecondModel {
    Text k;
    QList<KeyValueModel> v;
    JSON_FIELDS(k, v)
};

/// A public document of a project. Its addresses come without a scheme.
struct CaiLiaoModel {
    Text name, small, big;
    JSON_FIELDS(name, small, big)

    QString smallUrl() const { return "http:" + small; }
    QString bigUrl() const { return "http:" + big; }
};

struct PrjBaseInfoModel {
    std::optional<QList<KeyValueModel>> base_info;
    Text prj_attribute_tips;
    /// The description's title and text.
    std::optional<KeyValueModel> base_dscr;
    QList<KeyValueSecondModel> borrower, fund_info, extension;
    std::optional<QList<CaiLiaoModel>> cailiao;
    JSON_FIELDS(base_info, prj_attribute_tips, base_dscr, borrower, fund_info, extension, cailiao)
};
