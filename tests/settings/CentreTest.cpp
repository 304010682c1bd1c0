/*
 * Opens the account centre for a demo user and checks its safety stars, its way to verification
 * and to the unlock pattern, how it is left, and the deletion of a push channel. Profiles are
 * scripted, and the outcome is read from the screen, the stored defaults and the requests sent.
 */
#include "core/AppDelegate.h"
#include "core/AppLock.h"
#include "core/LoginGate.h"
#include "settings/centre/SafetyStars.h"
#include "settings/centre/SetAccountViewController.h"
#include "support/EntrySteps.h"
#include "support/SettingsSteps.h"

namespace {

using Centre = AppTest;

void openCentre(const QString& account = sandbox::demoMobile)
{
    signIn(account);
    open(new SetAccountViewController);
}

// Coming back from the settings makes the centre ask for its profile again, so the answer has to
// be scripted before the return.
void reloadWith(const QJsonValue& profile)
{
    tap("设置");
    service().script("User/userInfo", Fault::answer(Reply::ok(profile)));
    tap("返回");
}

/// "*" for a whole star, "+" for a half, "." for none.
QString stars()
{
    QString shown;
    for (ImageView* star : onScreen<SafetyStars>()->findAll<ImageView>())
        shown += star->image().name().contains("half") ? '+' : star->image().name().contains("noselected") ? '.' : '*';
    return shown;
}

} // namespace

TEST_F(Centre, TheHeaderKeepsWhatAProfileDoesNotSay)
{
    openCentre();
    // Twenty points make a star, and a remainder makes a half: 30 gives one and a half, 61 gives
    // three and a half, and 120 stops at five. A text that is no number clears the stars, while
    // -10 and null keep those of 61, so the order of the rows matters.
    const std::pair<QJsonValue, const char*> scores[] = {{"30", "*+..."},        {20, "*...."},   {"120", "*****"},
                                                         {"abc", "....."},       {"61", "***+."}, {"-10", "***+."},
                                                         {QJsonValue(), "***+."}};
    for (const auto& [score, expected] : scores) {
        reloadWith(QJsonObject{{"safe_level", score}, {"safe_level_label", "b"}});
        EXPECT_EQ(stars(), expected);
    }
    reloadWith(QJsonObject{{"safe_level_label", "d"}, {"mobile", "139"}});
    // A text in place of an object must leave the last profile's values standing, such as the 139.
    reloadWith("no profile");
    EXPECT_THAT(visibleTexts(), testing::IsSupersetOf({"中", "139", "暂无数据", "立即认证"}));
    // None of the profiles above carried a name, so the stored one must have survived them all.
    EXPECT_EQ(defaults().text("real_name"), "林晓舟");

    tap("实名认证");
    EXPECT_FALSE(sees("现在去充值")) << "a profile without the flag passes";
}

TEST_F(Centre, AnUnverifiedUserIsSentToRecharge)
{
    openCentre(sandbox::unverifiedMobile);
    tap("实名认证");
    tap("现在去充值");
    EXPECT_EQ(topScreen()->title(), "充值");
}

TEST_F(Centre, OnlyTheUsersOwnPatternCountsAndTheCentreStaysWhileItIsSet)
{
    // Patterns are stored under a user's id, so this one must not make the demo user's show as
    // set.
    Patterns::store("somebody else", "1235");
    openCentre();
    tap("密码管理");
    EXPECT_TRUE(sees("未开启"));
    tap("返回");

    tap("安全等级:");
    tapAt({5, 100});
    tap("解锁密码 去开启");
    tap("返回");
    ASSERT_TRUE(topScreen<SetAccountViewController>());
    // Leaving before anything is drawn must store nothing.
    EXPECT_FALSE(Patterns::has(world().demoUser().uid));

    tap("安全等级:");
    tap("解锁密码 去开启");
    drawPattern("1478");
    // The pattern counts only once it has been drawn a second time.
    drawPattern("1478");
    EXPECT_TRUE(Patterns::matches(world().demoUser().uid, "1478"));
    tap("密码管理");
    EXPECT_TRUE(sees("已开启"));
}

TEST_F(Centre, APushedCentreIsPoppedByBackAndByALogOut)
{
    signIn();
    // A titled screen underneath shows that exactly the centre was popped.
    stage("下面");
    open(new SetAccountViewController);
    tap("返回");
    EXPECT_EQ(topScreen()->title(), "下面");

    open(new SetAccountViewController);
    tap("设置");
    tap("退出");
    EXPECT_EQ(topScreen()->title(), "下面");
    EXPECT_FALSE(isSignedIn());
}

TEST_F(Centre, ABoundPushChannelCanBeDeleted)
{
    openCentre();
    AppDelegate::shared().bingchannel();
    // The binding must be complete before its deletion is asked for.
    settle();
    topScreen<SetAccountViewController>()->requestDeletePushId();
    settle();
    EXPECT_EQ(lastSent("Push/delId")["client_type"], "2");
}
