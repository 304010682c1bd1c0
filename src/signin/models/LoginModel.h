#pragma once

#include "platform/Json.h"

struct LoginAvaModel {
    Text url_s100;
    JSON_FIELDS(url_s100)
};

/// A project whose opening the user wants to be reminded of, and the seconds until then.
struct LoginRemindModel {
    Text obj_id, start_bid_time_diff;
    JSON_FIELDS(obj_id, start_bid_time_diff)
};

/// The answer of Auth/login.
struct LoginModel {
    Text uid, identity_no;
    bool is_newbie = false;
    bool user_is_kvp = false;
    bool is_id_auth = false;
    bool is_paypwd_mobile_set = false;
    bool is_binding_bank = false;
    bool is_recharged = false;
    LoginAvaModel ava;
    QList<LoginRemindModel> remindList;
    JSON_FIELDS(uid, identity_no, is_newbie, user_is_kvp, is_id_auth, is_paypwd_mobile_set, is_binding_bank,
                is_recharged, ava, remindList)
};

/// The answer of Auth/isNeedCode: "data" is "1" when a login needs the captcha.
struct LoginJudgeVertifyCodeMessage {
    Text data, mess, num;
    JSON_FIELDS(data, mess, num)
};

/// The answer of ShareBonus/loginOrRegister.
struct MobileStatusModel {
    enum Status { HasPassword = 1, NoPassword = 2, Unknown = 3 };

    /// "is_slide": the service wants a slide check before the registration.
    Text status, is_vcode, is_slide;
    JSON_FIELDS(status, is_vcode, is_slide)
};
