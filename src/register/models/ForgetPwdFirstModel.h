#pragma once

#include "platform/Json.h"

/// The answer of Password/checkMobile: which identity data the account holds.
struct ForgetPwdFirstModel {
    bool is_binding_bank = false;
    bool is_id_auth = false;
    bool is_sqa = false;
    JSON_FIELDS(is_binding_bank, is_id_auth, is_sqa)
};
