#pragma once

#include "sandbox/Router.h"

// The checks that several groups of paths share. Each throws a Refusal when it fails.
namespace sandbox {

/// A field that holds a positive amount in yuan.
Fen needAmount(const Call& call, const QString& field);
Project& needProject(const Call& call, const QString& field = "prj_id");
/// One of the signed-in user's own orders.
Order& needOrder(const Call& call, const QString& field = "order_id");
/// The clear text of a new login password, which must equal its repeat.
QString needNewPassword(const Call& call, const QString& field = "password",
                        const QString& repeatField = "password_repeat");

void checkMobileNumber(const QString& mobile);
void checkVerified(const User& user);
void checkHasPayPassword(const User& user);
void checkPayPassword(const User& user, const QString& clearText);
/// The six digits that both encrypted fields hold.
QString needNewPayPassword(const Call& call, const QString& field, const QString& repeatField);

/// Makes the session's captcha and returns its characters.
QString issueCaptcha(Call& call);
/// A captcha ignores case, and serves until the session gets another.
void checkCaptcha(const Call& call, const QString& field = "vcode");

/// Announces a code that serves this session, purpose and number, once and for ten minutes.
void sendSmsCode(Call& call, const QString& purpose, const QString& mobile);
void checkSmsCode(Call& call, const QString& purpose, const QString& mobile, const QString& code);

} // namespace sandbox
