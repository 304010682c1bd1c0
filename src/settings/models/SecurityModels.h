#pragma once

#include "core/models/LoginGetQuestionModel.h"

/// Which protections the user has, the answer of Auth/authStatus.
struct CodeManageListModel {
    Text is_id_auth, is_binding_bank, is_paypwd_mobile_set, is_set_sqa, is_email_auth, is_could_invest, is_all;
    JSON_FIELDS(is_id_auth, is_binding_bank, is_paypwd_mobile_set, is_set_sqa, is_email_auth, is_could_invest, is_all)
};

using SecurityQuestion = LoginGetQuestionModel;
