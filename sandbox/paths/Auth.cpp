#include "sandbox/Router.h"

namespace sandbox {
namespace {

Reply login(Call& call)
{
    const User* user = call.world.findUser(call.need("account"));
    if (!user || user->password != call.password("password"))
        return Reply::refused("用户名或密码错误");
    call.session.uid = user->uid;
    return Reply::ok(QJsonObject{{"uid", user->uid}}, "登录成功");
}

const Paths paths([](Router& router) {
    router.post("Auth/login", Access::Anyone, login);
    router.get("Public/isLogin", Access::SignedIn, [](Call&) { return Reply::ok(); });
});

} // namespace
} // namespace sandbox
