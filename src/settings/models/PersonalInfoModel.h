#pragma once

#include "Tools/Answer.h"
#include "platform/Environment.h"

struct PersonalAvatarModel {
    Text url, url_s50, url_s100, url_s300, url_s700;
    JSON_FIELDS(url, url_s50, url_s100, url_s300, url_s700)
};

/// The signed-in user's profile, the answer of User/userInfo.
struct PersonalInfoModel {
    Text uname, safe_level_label, real_name, mobile, email;
    Text is_mobile_auth, is_id_auth, is_email_auth, is_paypwd_mobile_set, is_binding_bank, is_set_sqa, is_set_uname;
    Text safe_level;
    PersonalAvatarModel ava;
    JSON_FIELDS(uname, safe_level_label, real_name, mobile, email, is_mobile_auth, is_id_auth, is_email_auth,
                is_paypwd_mobile_set, is_binding_bank, is_set_sqa, is_set_uname, safe_level, ava)

    /// Whether a real-name gate stops this user. A profile without the flag passes.
    bool needsRealName() const { return is_id_auth.isPresent() && is_id_auth.integer() == 0; }

    /// The fields of the request, a GET without overlay.
    static Params requestParams() { return {{"uid", defaults().value("uid").toString(" ")}}; }
};
