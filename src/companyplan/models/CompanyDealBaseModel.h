#pragma once

#include "platform/Json.h"

/// The totals of the company salary plan.
struct CompanyDealBaseModel {
    Text company_count, kvp_user_count, income_count, is_kvp, logo_url, prj_count;
    JSON_FIELDS(company_count, kvp_user_count, income_count, is_kvp, logo_url, prj_count)
};
