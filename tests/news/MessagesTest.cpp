/*
 * Checks the message list, its detail page and the button menu. The list tests sign in, open the
 * message centre and then script the reply to the next pull or filter; the others build their view
 * from values of their own.
 */
#include "core/Keys.h"
#include "core/Routes.h"
#include "news/NewsMenuView.h"
#include "news/messages/NewsDetailInfoController.h"
#include "signin/LoginVC.h"
#include "support/AppTest.h"
#include "support/ListSteps.h"
#include "support/RecordSteps.h"
#include "ui/SwipeLoadListView.h"

using testing::ElementsAre;

namespace {

using Messages = AppTest;
constexpr auto list = "Push/getPushMessage";

} // namespace

TEST_F(Messages, AFailedPageIsSilentAndAskedForAgain)
{
    signIn();
    pushScreen(routes().messageCentre());
    for (const Reply& reply : {Reply::refused("系统繁忙"), Reply::ok("no list")}) {
        service().script(list, Fault::answer(reply));
        pullUp();
        EXPECT_FALSE(onScreen<Alert>());
        EXPECT_FALSE(onScreen<SwipeLoadListView>()->isLoading());
        EXPECT_EQ(rowCount(), 10);
    }
    // Without a paging block the last one holds, so the list goes on.
    scriptData(list, R"({"data": [7, {"remind_title": "只有标题"}]})");
    pullUp();
    EXPECT_EQ(rowCount(), 11);
    pullUp();
    // Page 2 is asked for three times: two bad replies, then the scripted one, whose bare 7 is
    // skipped so that 10 rows become 11. Only after that does page 3 follow.
    EXPECT_THAT(pagesAsked(list, "type", "page"), ElementsAre("0/1", "0/2", "0/2", "0/2", "0/3"));

    service().script(list, Fault::status(500));
    tap("筛选");
    tap("回款提醒");
    // A new filter clears the old rows even when its own request fails, so messages of another
    // type do not stay under it.
    EXPECT_EQ(rowCount(), 0);
    EXPECT_TRUE(sees("暂无消息"));
}

TEST_F(Messages, AReusedRowShowsNothingOfAnotherMessage)
{
    signIn();
    pushScreen(routes().messageCentre());
    scriptData(list, R"({"data": [{"remind_title": "只有标题"}]})");
    pullDown();
    // Joining the cell's texts makes any leftover from the message shown before lengthen the
    // result.
    EXPECT_EQ(textsOf(onScreen<TableCell>()).join(""), "只有标题");
}

TEST_F(Messages, ARowNeedsALogin)
{
    signIn();
    pushScreen(routes().messageCentre());
    // Cleared after the list has opened, so the login has to be checked when a row is tapped.
    defaults().set(Keys::accountLogin, false);
    tap(onScreen<TableCell>());
    EXPECT_TRUE(topScreen<LoginVC>());
}

TEST_F(Messages, TheDetailFitsAnyTextAndOffersTheProjectOnlyForAnOpening)
{
    for (const char* type : {"1", "33", "34", "81", ""}) {
        NewsModle message;
        message.remind_type = type;
        message.remind_message = "短消息";
        pushScreen(new NewsDetailInfoController(message));
        EXPECT_GE(findView("短消息")->frame().height(), 15);
        EXPECT_FALSE(sees("查看项目")) << type;
    }

    NewsModle message;
    message.remind_type = "31";
    // 1,800 characters push the button far down, and it must still be reachable by a tap.
    message.remind_message = QString("很长的消息。").repeated(300);
    message.prj_id = sandbox::openProjectId;
    signIn();
    pushScreen(new NewsDetailInfoController(message));
    tap("查看项目");
    EXPECT_EQ(sent("Invest/pdetail").size(), 1);
}

TEST_F(Messages, TheButtonMenuReportsTheTappedIndex)
{
    QList<NewsMenuView::Item> items;
    for (const char* title : {"甲", "乙", "丙", "丁", "戊"})
        items << NewsMenuView::Item{title, "ZupAccount_xxtx"};
    QList<int> tapped;
    stage()->add<NewsMenuView>(items, NewsMenuView::Look::Titled, [&](int index) { tapped << index; });
    tap("丙");
    tap("戊");
    EXPECT_THAT(tapped, ElementsAre(2, 4));
    // The fifth item starts a further row, back at x 0 and 75 points down, while its index keeps
    // counting on from the row above.
    EXPECT_EQ(findView("戊")->frame().topLeft(), QPointF(0, 75));
}
