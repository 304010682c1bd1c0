/*
 * Signs users in and out and tells the app which step its login form needs next. A failed login
 * leaves a note in the session, and while it is there login demands a captcha and the two query
 * handlers report that one is needed. Logging out replaces the whole session, the note included.
 */
#include "sandbox/Answers.h"
#include "sandbox/Checks.h"

namespace sandbox {
namespace {

const QString loginFailed = "loginFailed";

Reply login(Call& call)
{
    const User* user = call.world.findUser(call.need("account"));
    const QString password = call.password("password");
    // The silent login after an unlock has no form that could show a captcha.
    if (call.session.notes.contains(loginFailed) && call.request["is_hand"] != "1")
        checkCaptcha(call);
    // An unknown account, an account without a password and a wrong password get the same answer,
    // and each leaves the note.
    if (!user || user->password.isEmpty() || user->password != password) {
        call.session.notes[loginFailed] = "1";
        return Reply::refused("用户名或密码错误");
    }
    return Reply::ok(signIn(call, *user), "登录成功");
}

Reply isNeedCode(Call& call)
{
    const bool isNeeded = call.session.notes.contains(loginFailed);
    return Reply::ok(QJsonObject{
        {"data", flag(isNeeded)}, {"mess", isNeeded ? "请输入图形验证码" : ""}, {"num", "注册即送8888元体验金"}});
}

/// A new number of a virtual operator must pass a slide check before it registers on one screen.
bool needsSlideCheck(const QString& mobile, const User* user)
{
    return !user && mobile.startsWith("170");
}

Reply loginOrRegister(Call& call)
{
    const QString mobile = call.need("mobile");
    checkMobileNumber(mobile);
    const User* user = call.world.findUser(mobile);
    // 3 stands for an unknown number, 2 for a user who has no password yet and 1 for a user who
    // has one.
    const int status = !user ? 3 : user->password.isEmpty() ? 2 : 1;
    return Reply::ok(QJsonObject{{"status", status},
                                 {"is_vcode", int(call.session.notes.contains(loginFailed))},
                                 {"is_slide", int(needsSlideCheck(mobile, user))}});
}

Reply logout(Call& call)
{
    call.session = {};
    return Reply::ok(QJsonObject(), "退出成功");
}

const Paths paths([](Router& router) {
    router.post("Auth/login", Access::Anyone, login);
    router.getOrPost("Auth/isNeedCode", Access::Anyone, isNeedCode);
    router.get("Auth/logout", Access::Anyone, logout);
    router.post("ShareBonus/loginOrRegister", Access::Anyone, loginOrRegister);
    router.get("Public/isLogin", Access::SignedIn, [](Call&) { return Reply::ok(); });
});

} // namespace
} // namespace sandbox
