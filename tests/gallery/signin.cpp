#include "gallery/Gallery.h"

#include "core/AppLock.h"
#include "core/Keys.h"
#include "signin/lock/ChangehandwordViewController.h"
#include "support/EntrySteps.h"

namespace {

void openLogin()
{
    launch();
    tap("账户");
}

void signInWithPattern()
{
    signIn();
    Patterns::store(defaults().text(Keys::uid), "1235");
}

} // namespace

TEST_F(Gallery, LoginVC)
{
    openLogin();
}

TEST_F(Gallery, LoginVC_password)
{
    openLogin();
    type("请输入手机号码", sandbox::demoMobile);
    tap("下一步");
    typeKeys("secret");
}

TEST_F(Gallery, LoginVC_captcha)
{
    openLogin();
    submitLogin(sandbox::demoMobile, "wrong");
    tap("确定");
}

TEST_F(Gallery, GestureSetViewController)
{
    open(new GestureSetViewController);
    drawPattern("1235");
    typeKeys("1235");
}

TEST_F(Gallery, GestureUnlockController)
{
    signInWithPattern();
    quit();
    launch();
    drawPattern("14789");
}

TEST_F(Gallery, ChangehandwordViewController)
{
    signInWithPattern();
    open(new ChangehandwordViewController);
}
