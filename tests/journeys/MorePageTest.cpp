/*
 * Drives the screens behind the 更多 tab by tapping and typing as a user would: invitation, help,
 * feedback, store and telephone links, and the forum. Each test starts with openFromMorePage,
 * which launches the app itself, so the forum test signs in before calling it. Results are read
 * from the screen, the service's request log, the clipboard or the log of addresses handed to the
 * system.
 */
#include "platform/TextView.h"
#include "support/EntrySteps.h"
#include "support/ListSteps.h"
#include "support/SettingsSteps.h"
#include "support/WebSteps.h"
#include "ui/SwipeLoadListView.h"

#include <QApplication>
#include <QClipboard>

using testing::ElementsAre;

namespace {

using MorePage = AppTest;
constexpr auto help = "Public/helpQuestion";

void openFromMorePage(const QString& row)
{
    launch();
    tap("更多");
    tap(row);
}

/// "type/page" of each help request.
QStringList helpRequests()
{
    return pagesAsked(help, "type", "page");
}

} // namespace

TEST_F(MorePage, FriendsAreInvitedAfterALogin)
{
    openFromMorePage("邀请好友");
    EXPECT_TRUE(sent("Share/getInvite").isEmpty());
    signInThroughScreens();
    tap("邀请好友");
    const QString uid = world().demoUser().uid;
    EXPECT_TRUE(sees("推荐码: " + uid));
    EXPECT_THAT(visibleTexts(),
                testing::IsSupersetOf({"邀请好友注册并投资，你们都能得到奖励", "扫一扫二维码，马上加入"}));
    EXPECT_FALSE(static_cast<ImageView*>(findView("邀请二维码"))->image().isNull());

    tap("分享到社交媒体");
    tap("微信好友");
    EXPECT_TRUE(QApplication::clipboard()->text().endsWith("?invite=" + uid));
    tap("我的推荐");
    EXPECT_TRUE(showsPage("inviteList"));
}

TEST_F(MorePage, EachHelpTabKeepsItsOwnRowsAndPage)
{
    openFromMorePage("常见问题");
    EXPECT_FALSE(sees("注册完全免费"));
    tap("注册收费吗");
    EXPECT_TRUE(sees("注册完全免费"));

    drag(onScreen<SwipeLoadListView>(), {-250, 0});
    EXPECT_TRUE(sees("如何充值"));
    tap("登录/注册");
    EXPECT_TRUE(sees("注册完全免费"));
    tap("注册收费吗");
    EXPECT_FALSE(sees("注册完全免费"));

    // The refusal is spent on one pull. The second pull then gets page 2, and the third sends no
    // request.
    service().script(help, Fault::answer(Reply::refused("系统繁忙")));
    pullUp();
    acknowledge("系统繁忙");
    pullUp();
    pullUp();
    EXPECT_TRUE(sees("一个手机号可以注册几个账户"));
    // Opening the screen asks 2/1 and the drag asks 3/1; returning to the first tab asks nothing.
    // Page 2 appears twice because a refused page is asked for again, not skipped.
    EXPECT_THAT(helpRequests(), ElementsAre("2/1", "3/1", "2/2", "2/2"));

    // A successful answer without rows gives the empty notice; the pull down after it gets the
    // real rows and must remove that notice.
    service().script(help, Fault::answer(Reply::ok()));
    tap("变现");
    EXPECT_TRUE(sees("暂无数据"));
    drag(onScreen<SwipeLoadListView>(), {0, 220});
    EXPECT_TRUE(sees("什么是变现"));
    EXPECT_FALSE(sees("暂无数据") || onScreen<SwipeLoadListView>()->isLoading());
}

TEST_F(MorePage, FeedbackCountsWhatAnInputMethodGives)
{
    openFromMorePage("建议反馈");
    tap("提交");
    acknowledge("请输入手机号");
    // "138" passes the check for an empty number, so the missing message is reported first. Its
    // format is refused only once there is a message.
    submitForm({{"手机号码", "138"}}, "提交");
    acknowledge("请输入您的留言");

    type("留言", "希望增加夜间模式");
    EXPECT_TRUE(sees("还可以输入192个字"));
    // The limit is 200 characters: the 8 typed above leave 192, these fill them, and the extra 多
    // is dropped.
    const QString rest(192, u'好');
    typeKeys(rest);
    typeKeys("多");
    EXPECT_TRUE(sees("还可以输入0个字"));
    EXPECT_EQ(onScreen<TextView>()->text().size(), 200);
    tap("提交");
    acknowledge("请输入正确的手机号码");

    submitForm({{"手机号码", sandbox::demoMobile}}, "提交");
    EXPECT_EQ(lastSent("Feedback/do_feedback")["content"], "希望增加夜间模式" + rest);
    EXPECT_TRUE(sees("感谢您的反馈"));
    advance(3s);
    EXPECT_TRUE(sees("给我们鼓励"));
}

TEST_F(MorePage, TheStoreAndTheTelephoneGoToTheSystem)
{
    openFromMorePage("给我们鼓励");
    tap("400-000-0000");
    tap("常见问题");
    tap("联系客服");
    // The log below holds two tel: entries, one from the number's own row and one from 呼叫, so 取消
    // opens nothing.
    for (const char* choice : {"取消", "呼叫"}) {
        tap("客服电话");
        tap(choice);
    }
    EXPECT_THAT(outsideLog.openedUrls,
                ElementsAre("https://itunes.apple.com/cn/app/corvenna/id1000000000?ls=1&mt=8", "tel:4000000000",
                            "tel:4000000000"));
}

TEST_F(MorePage, TheForumOpensAtTheAddressThatTheServiceGives)
{
    signIn();
    // A bare number is not an address, so the first tap stays on this page. The second tap gets
    // the service's own answer.
    service().script("User/getBBsUrl", Fault::answer(Reply::ok(7)));
    openFromMorePage("bbs交流");
    EXPECT_EQ(topScreen()->title(), "更多");
    tap("bbs交流");
    EXPECT_EQ(inPage("document.querySelector('h1').textContent"), "Corvenna社区");
}
