#pragma once

#include "platform/Json.h"

struct BankListProvinceModel {
    Text temp_pcode, name_cn;
    JSON_FIELDS(temp_pcode, name_cn)
};

struct BankListCityModel {
    Text code, name_cn;
    JSON_FIELDS(code, name_cn)
};

struct BankListItemModel {
    Text code, name;
    JSON_FIELDS(code, name)
};

/// A branch of a bank.
struct OpenBankModel {
    Text id, bank_name;
    JSON_FIELDS(id, bank_name)
};

/// The branch that the user has confirmed, as the notification carries it.
struct BranchChoice {
    static constexpr auto notification = "open_bank_choose";

    /// The branch's id and name.
    Text zhibankcode, bank_name;
    Text bank_code, pcode_id, city_id;
    JSON_FIELDS(zhibankcode, bank_name, bank_code, pcode_id, city_id)
};
