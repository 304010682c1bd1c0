/*
 * Gives people their first login password, either with a new account or for an existing one that
 * has none yet. The two cases are told apart by needNewMobile() and needUserWithoutPassword(),
 * which refuse each other's numbers. Both end in welcome(), which stores the password, grants the
 * trial money and signs the user in.
 */
#include "sandbox/Answers.h"
#include "sandbox/Checks.h"

namespace sandbox {
namespace {

// Sending and checking a code have to name the same purpose, and both kinds of registration use
// this one.
const QString codePurpose = "registration";

QString needNewMobile(const Call& call)
{
    const QString mobile = call.need("mobile");
    checkMobileNumber(mobile);
    if (call.world.findUser(mobile))
        throw Refusal{"该手机号已注册"};
    return mobile;
}

User& needUserWithoutPassword(const Call& call)
{
    const QString mobile = call.need("mobile");
    checkMobileNumber(mobile);
    User* user = call.world.findUser(mobile);
    // The null test has to come first. The message then depends on which of the two conditions
    // failed.
    if (!user || !user->password.isEmpty())
        throw Refusal{user ? "该手机号已设置登录密码" : "该手机号尚未注册"};
    return *user;
}

/// The id of the user whose code came with the request; empty when none did.
QString referrerOf(const Call& call)
{
    const QString code = call.request["hongbaoCode"].trimmed();
    if (code.isEmpty())
        return {};
    // findUser() is also given mobile numbers in this file. The uid is returned in place of the
    // text that was sent, so invitedBy has the same form whichever of them found the user.
    const User* referrer = call.world.findUser(code);
    if (!referrer)
        throw Refusal{"推荐人代码不存在"};
    return referrer->uid;
}

Reply sendCode(Call& call, const QString& mobile)
{
    sendSmsCode(call, codePurpose, mobile);
    return Reply::ok(QJsonObject(), "动态码已发送");
}

Reply getMobileCodeRegister(Call& call)
{
    checkCaptcha(call);
    return sendCode(call, needNewMobile(call));
}

Reply getMobileCodeActive(Call& call)
{
    checkCaptcha(call);
    return sendCode(call, needUserWithoutPassword(call).mobile);
}

// Expects everything to have been checked, as it changes the user straight away. The reference has
// to be to the world's own user, or the password and the money would be lost with a copy.
Reply welcome(Call& call, User& user, const QString& password)
{
    user.password = password;
    user.welcomeTrialMoney = 8'888_yuan;
    user.unread << Unread{"account.tyj", call.world.nextId()};
    signIn(call, user);
    return Reply::ok(QJsonObject{{"uid", user.uid},
                                 {"uname", user.name.isEmpty() ? user.mobile : user.name},
                                 {"money", brief(user.welcomeTrialMoney)},
                                 {"comment", "体验金已发放到您的账户"},
                                 {"rule", "体验金不可提现，其收益可以提取"}},
                     "注册成功");
}

Reply registerUser(Call& call)
{
    const QString mobile = needNewMobile(call);
    const QString password = needNewPassword(call);
    const QString referrer = referrerOf(call);
    call.need("deviceid");
    // The account is added only after all fields and the code have been accepted, so a refusal
    // leaves no half-made user behind.
    checkSmsCode(call, codePurpose, mobile, call.need("code"));
    return welcome(call, call.world.addUser({.mobile = mobile, .invitedBy = referrer}), password);
}

/// The first registration step sends neither a code nor a repeat; the second sends both.
Reply setPassword(Call& call)
{
    User& user = needUserWithoutPassword(call);
    const bool hasCode = call.request.fields.contains("code");
    // Without a code the password is named as its own repeat, so the comparison holds and no
    // second field is needed.
    const QString password = needNewPassword(call, "password", hasCode ? "password_repeat" : "password");
    if (hasCode)
        checkSmsCode(call, codePurpose, user.mobile, call.need("code"));
    return welcome(call, user, password);
}

const Paths paths([](Router& router) {
    router.post("Auth/getMobileCodeRegister", Access::Anyone, getMobileCodeRegister);
    router.post("ShareBonus/getMobileCodeActive", Access::Anyone, getMobileCodeActive);
    router.post("ShareBonus/getMobileCodeActiveNew", Access::Anyone,
                [](Call& call) { return sendCode(call, needNewMobile(call)); });
    router.post("ShareBonus/register", Access::Anyone, registerUser);
    router.post("ShareBonus/setPassword", Access::Anyone, setPassword);
    router.post("ShareBonus/setPasswordNew", Access::Anyone,
                [](Call& call) { return welcome(call, needUserWithoutPassword(call), needNewPassword(call)); });
});

} // namespace
} // namespace sandbox
