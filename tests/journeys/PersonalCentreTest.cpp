/*
 * Works through the personal centre: avatar, passwords, security question, mobile number, email,
 * user name, logout and push switch. The helpers above the tests each expect a certain screen, so
 * they have to be called in order: openPayPasswordRoute ends where a route begins,
 * setNewPayPassword ends on the password list, and investWith starts there. Changes are proved by
 * their use, such as an order paid with the new password or a silent login, and not just by the
 * success message.
 */
#include "core/AppDelegate.h"
#include "core/AppLock.h"
#include "core/HomeTabBarController.h"
#include "core/Keys.h"
#include "core/LoginGate.h"
#include "platform/Files.h"
#include "platform/HttpClient.h"
#include "platform/Switch.h"
#include "settings/centre/SetAccountViewController.h"
#include "signin/LoginVC.h"
#include "support/Investing.h"
#include "support/SettingsSteps.h"

#include <QBuffer>

using namespace sandbox;

namespace {

using PersonalCentre = AppTest;
constexpr auto upload = "/Public/Upload/uploadImg";

/// Stored 80 x 40, red beside blue, and marked to be turned clockwise: upright, red is on top.
QByteArray sidewaysPhoto()
{
    QImage image(80, 40, QImage::Format_RGB32);
    // Walks the 3200 pixels row by row: i = 125 is x 45, y 1, and blue because x is not below 40.
    for (int i = 0; i < 80 * 40; ++i)
        image.setPixelColor(i % 80, i / 80, i % 80 < 40 ? Qt::red : Qt::blue);
    QBuffer jpeg;
    image.save(&jpeg, "JPEG");
    const auto exif =
        QByteArray::fromHex("ffe10022 457869660000 4d4d002a00000008 0001 011200030000000100060000 00000000");
    // A JPEG begins with a two-byte start marker, and the inserted segment has to follow it
    // directly. fromHex skips the spaces in the text above.
    return QByteArray(jpeg.data()).insert(2, exif);
}

// Leaves the bytes in a file for the picker to return, then picks it. It comes back after the
// progress overlay has gone, so callers can check requests and the avatar at once.
void choosePhoto(const QByteArray& bytes)
{
    AppTest& test = AppTest::current();
    test.outsideLog.photoToChoose = test.folder.filePath("photo.jpg");
    ASSERT_TRUE(writeFile(test.outsideLog.photoToChoose, bytes));
    tap("更换头像");
    EXPECT_FALSE(sees("拍照"));
    tap("从手机相册选择");
    EXPECT_TRUE(eventually([] { return !onScreen<ProgressOverlay>(); }));
    settle();
}

QSizeF avatarSize()
{
    return static_cast<ImageView*>(findView("更换头像"))->image().size();
}

void openPayPasswordRoute(const QString& route)
{
    openPersonalCentre();
    tap("密码管理");
    tap("支付密码");
    tap(route);
}

// Enters the same digits for the new password and for its confirmation, each closed with 确定. Call
// it while the 验证成功 message is still showing.
void setNewPayPassword(const QString& digits)
{
    acknowledge("验证成功");
    for (int entry = 0; entry < 2; ++entry) {
        typeKeys(digits);
        tap("确定");
    }
    acknowledge("支付密码设置成功");
    EXPECT_EQ(topScreen()->title(), "密码管理");
}

/// From the password list.
void investWith(const QString& payPassword)
{
    // The count is taken first, as the world may already hold orders. Exactly one more shows that
    // the service accepted this pay password.
    const qsizetype orders = world().orders.size();
    tap("返回");
    tap("返回");
    tap("项目");
    tap(world().findProject(openProjectId)->name);
    askToInvest("100");
    enterPayPassword(payPassword);
    EXPECT_EQ(world().orders.size(), orders + 1);
}

void answerQuestion(const QString& placeholder, const QString& question, const QString& answer, const QString& button)
{
    tap(placeholder);
    tap(question);
    submitForm({{"问题答案", answer}}, button);
}

/// The service forgets the session, and the centre's next request has the stored login restore it.
void expectSilentLogin(const QString& account)
{
    Patterns::store(world().demoUser().uid, "1235");
    world().expireSessions();
    // Clearing the log leaves the login below as the one made by this step and not the one from
    // the start of the test.
    service().clearLog();
    tap("密码管理");
    // Stops here when no login was sent, since lastSent would then have nothing to return.
    ASSERT_EQ(sent("Auth/login").size(), 1);
    EXPECT_EQ(lastSent("Auth/login")["account"], account);
    // Exactly one session for the user: the expired ones are gone and the silent login opened a
    // single new one.
    EXPECT_EQ(std::ranges::count(world().sessions, world().demoUser().uid, [](auto& each) { return each.second.uid; }),
              1);
}

} // namespace

TEST_F(PersonalCentre, APhotoIsUploadedUprightAndShown)
{
    openPersonalCentre();
    const QSizeF before = avatarSize();
    // These bytes are no image, so the app complains before anything is uploaded.
    choosePhoto("no picture");
    acknowledge("无法读取这张图片");
    env().settings.set("service/base_url", "http:" + world().pictureUrl);
    choosePhoto(sidewaysPhoto());
    EXPECT_TRUE(sent(upload).isEmpty()) << "nothing goes to a server that has not proved itself";
    env().settings.set("service/base_url", world().serviceUrl);
    // An upload takes two requests, the picture first and then User/uploadAva to set it. When the
    // first fails, the second must not follow and the old avatar stays.
    service().script(upload, Fault::status(500));
    choosePhoto(sidewaysPhoto());
    EXPECT_TRUE(sent("User/uploadAva").isEmpty());
    EXPECT_EQ(avatarSize(), before);

    choosePhoto(sidewaysPhoto());
    const Request request = lastSent(upload);
    EXPECT_TRUE(request.isSecure);
    // The picture goes up under the same session as the other requests.
    EXPECT_EQ(request.cookie("PHPSESSID"), lastSent("User/userInfo").cookie("PHPSESSID"));
    EXPECT_TRUE(request.body.contains("name=\"Filedata\"; filename=\"avatar.jpg\"\r\nContent-Type: image/jpg\r\n"));
    const QImage stored = QImage::fromData(world().demoUser().avatar);
    ASSERT_EQ(stored.size(), QSize(40, 80));
    // The 80 x 40 picture is now 40 x 80 with red on top, and (20, 10) lies in that upper half.
    // JPEG is lossy, so the check allows less than a full 255.
    EXPECT_GT(stored.pixelColor(20, 10).red(), 200);
    EXPECT_EQ(avatarSize().height(), 2 * avatarSize().width());
}

TEST_F(PersonalCentre, TheSilentLoginUsesTheChangedPassword)
{
    openPersonalCentre();
    tap("密码管理");
    tap("登录密码");
    submitForm({{"当前密码", "wrong"}, {"新密码", "new+pass1"}, {"确认新密码", "new+pass1"}}, "确认");
    acknowledge("登录密码错误");
    // A refused change must leave the stored login alone, or the next silent login would fail.
    EXPECT_EQ(env().keychain->login().password, demoPassword);

    service().script("User/updatePwd", Fault::hang());
    // Just the current password is filled in again; the two new ones are still in the form from
    // the refused attempt.
    submitForm({{"当前密码", demoPassword}}, "确认");
    // Changes the new password's field while the request is still held back. What gets stored must
    // be the value that was sent, not what the field holds when the answer comes.
    topScreen()->view()->findAll<TextField>()[1]->setText("typed later");
    service().release();
    settle();
    acknowledge("登录密码修改成功");
    tap("返回");
    EXPECT_EQ(env().keychain->login().password, "new+pass1");
    expectSilentLogin(demoMobile);
}

TEST_F(PersonalCentre, ThePayPasswordIsChangedByTheOldOne)
{
    openPayPasswordRoute("通过原手机支付密码校验");
    // The field takes six digits, so "2468019" becomes "246801" and matches the confirmation.
    submitForm({{"旧支付密码", "000000"}, {"输入6位数新密码", "2468019"}, {"确认支付密码", "246801"}}, "确认");
    acknowledge("支付密码错误");
    submitForm({{"旧支付密码", demoPayPassword}}, "确认");
    acknowledge("支付密码设置成功");
    EXPECT_FALSE(sees("安保问题校验"));
    tap("返回");
    investWith("246801");
}

TEST_F(PersonalCentre, ThePayPasswordIsResetBySmsAndIdentity)
{
    openPayPasswordRoute("通过原手机短信 ＋ 实名信息校验");
    submitSmsCode("下一步");
    // The identity number is wrong on purpose. The next submit replaces that field alone and
    // relies on the name still being there.
    submitForm({{"姓名", "林晓舟"}, {"二代身份证号码", "11010119900307001X"}}, "下一步");
    acknowledge("姓名或身份证号码错误");
    submitForm({{"二代身份证号码", world().demoUser().identityNo}}, "下一步");
    setNewPayPassword("135790");
    EXPECT_EQ(lastSent("PayPassword/setPassword")["set_type"], "identity");
    investWith("135790");
}

TEST_F(PersonalCentre, ThePayPasswordIsResetBySmsAndQuestion)
{
    // The question is put straight into the service's data before the route is opened, which then
    // has to show it.
    world().demoUser().securityQuestion = "您的出生地是？";
    world().demoUser().securityAnswer = "杭州";
    openPayPasswordRoute("通过原手机短信 ＋ 安保问题校验");
    submitSmsCode("下一步");
    EXPECT_TRUE(sees("您的出生地是？"));
    submitForm({{"答案", "杭州"}}, "下一步");
    setNewPayPassword("975310");
    EXPECT_EQ(lastSent("PayPassword/setPassword")["set_type"], "sqa");
    investWith("975310");
}

TEST_F(PersonalCentre, TheSecurityQuestionIsSetAndChanged)
{
    openPersonalCentre();
    tap("安全等级:");
    tap("安全问题 去设置");
    answerQuestion("选择问题", "您的出生地是？", "杭州", "保存");
    acknowledge("安全保护问题设置成功");

    tap("密码管理");
    tap("已设置");
    answerQuestion("选择原安全保护问题", "您的出生地是？", "苏州", "下一步");
    acknowledge("安全保护问题或答案错误");
    submitForm({{"问题答案", "杭州"}}, "下一步");
    acknowledge("验证成功");
    // The old question has been verified, but a new one still has to be chosen before saving.
    tap("保存");
    acknowledge("请选择问题");
    // In form-encoded data & and + have meanings of their own, so the exact comparison below shows
    // that the answer arrives unharmed.
    answerQuestion("选择问题", "您最喜欢的一本书是？", "围城 & 1+1", "保存");
    acknowledge("安全保护问题设置成功");
    EXPECT_EQ(world().demoUser().securityQuestion, "您最喜欢的一本书是？");
    EXPECT_EQ(world().demoUser().securityAnswer, "围城 & 1+1");
}

TEST_F(PersonalCentre, TheMobileNumberIsChangedAndBound)
{
    openPersonalCentre();
    tap("手机认证");
    type("当前手机号码", demoMobile);
    submitSmsCode("下一步");
    type("新的手机号码", "13912345678");
    submitSmsCode("提交");
    acknowledge("手机号码绑定成功");
    // The number is shown with its middle four digits masked: 13912345678 becomes 139****5678.
    EXPECT_TRUE(sees("139****5678"));

    // Takes the number away on the service's side. Going to the settings and back makes the centre
    // show the changed state, with 立即认证 in place of the number.
    world().demoUser().mobile.clear();
    tap("设置");
    tap("返回");
    tap("立即认证");
    type("手机号码", "13700001111");
    submitSmsCode("提交");
    acknowledge("手机号码绑定成功");
    EXPECT_EQ(sent("User/mobileAuth").size(), 1);
    EXPECT_TRUE(sees("137****1111"));
}

TEST_F(PersonalCentre, TheEmailAddressIsSetAndChanged)
{
    openPersonalCentre(lowBalanceMobile);
    tap("邮箱认证");
    submitForm({{"请输入电子邮箱", "nobody"}}, "提交");
    acknowledge("邮箱格式不正确");
    tap("请输入电子邮箱");
    typeKeys("xu@mail.example");
    tap("提交");
    acknowledge("邮箱认证成功");

    tap("xu@mail.example");
    submitForm({{"当前邮箱", "xu@mail.example"}, {"登录密码", demoPassword}}, "下一步");
    submitForm({{"请输入电子邮箱", "anran@mail.example"}}, "提交");
    acknowledge("邮箱认证成功");
    EXPECT_TRUE(topScreen<SetAccountViewController>());
    EXPECT_TRUE(sees("anran@mail.example"));
}

TEST_F(PersonalCentre, TheUserNameIsChangedOnce)
{
    openPersonalCentre();
    tap("CorvennaID:demo");
    submitForm({{"用户名", "xiaozhou"}}, "保存");
    tap("CorvennaID:xiaozhou");
    // The service accepted the first change, so this one is refused and "xiaozhou" stays.
    submitForm({{"用户名", "again"}}, "保存");
    acknowledge("用户名只能修改一次");
    tap("返回");
    // The stored login has to carry the new name, as the silent login sends it as the account.
    expectSilentLogin("xiaozhou");
}

TEST_F(PersonalCentre, ALogOutHolds)
{
    openPersonalCentre();
    Patterns::store(world().demoUser().uid, "1235");
    tap("设置");
    // A refused logout must change nothing: the user stays signed in and the session cookie is
    // kept.
    service().script("Auth/logout", Fault::answer(Reply::refused("系统繁忙")));
    tap("退出");
    EXPECT_TRUE(isSignedIn());
    EXPECT_TRUE(env().http->cookies().find(QUrl(world().serviceUrl + '/'), "PHPSESSID"));

    service().clearLog();
    tap("退出");
    EXPECT_EQ(AppDelegate::shared().tabShell()->selectedIndex(), HomeTabBarController::Home);
    tap("账户");
    EXPECT_TRUE(topScreen<LoginVC>());
    // Opening the account tab must ask for a login and not restore the old one silently. The
    // unlock pattern, however, survives the logout.
    EXPECT_TRUE(sent("Auth/login").isEmpty());
    EXPECT_TRUE(Patterns::has(world().demoUser().uid));
}

TEST_F(PersonalCentre, PushesSwitchedOffStayOffAfterARestart)
{
    openPersonalCentre();
    tap("设置");
    EXPECT_TRUE(onScreen<Switch>()->isOn());
    tap(onScreen<Switch>());

    quit();
    // From here the log holds the restart alone, so an empty Push/saveId list means no binding at
    // start. Switching on then sends one at once.
    service().clearLog();
    openPersonalCentre();
    tap("设置");
    EXPECT_FALSE(onScreen<Switch>()->isOn());
    EXPECT_TRUE(sent("Push/saveId").isEmpty());
    tap(onScreen<Switch>());
    EXPECT_EQ(sent("Push/saveId").size(), 1);
}

TEST_F(PersonalCentre, TheSettingsHoldThePushesSwitchAndTheLogOut)
{
    openPersonalCentre();
    tap("设置");
    EXPECT_TRUE(sees("消息推送"));
    EXPECT_TRUE(sees("退出"));
    EXPECT_FALSE(sees("皮肤设置")) << "the skin has nothing to choose from";
}
