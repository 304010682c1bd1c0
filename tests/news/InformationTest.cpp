/*
 * Checks the news list and the article page: paging, titles, stepping between articles, sharing
 * and what a page's script can load. Replies are scripted by endpoint just before the step that
 * asks for them, and the request log shows which page or id was really sent.
 */
#include "core/Routes.h"
#include "support/AppTest.h"
#include "support/ListSteps.h"
#include "support/RecordSteps.h"
#include "support/WebSteps.h"

#include <QFile>

using testing::ElementsAre;
using testing::UnorderedElementsAre;

namespace {

using Information = AppTest;
constexpr auto list = "Public/getNews";
constexpr auto article = "Public/getNewsContent";
constexpr auto share = "Share/getNews";

} // namespace

TEST_F(Information, AFailureIsToldAndKeepsThePage)
{
    launch();
    service().script(list, Fault::answer(Reply::refused("系统繁忙")));
    pushScreen(routes().informationCentre());
    EXPECT_THAT(visibleTexts(), UnorderedElementsAre("提示", "系统繁忙", "确定"));
    tap("确定");
    EXPECT_TRUE(sees("暂无数据"));

    pullDown();
    EXPECT_FALSE(sees("暂无数据"));
    service().script(list, Fault::answer(Reply::refused("系统繁忙")));
    pullUp();
    tap("确定");
    pullUp();
    // The pairs are category and page. The pull down repeats page 1 after its refusal, and the
    // second pull up repeats page 2, so a refused page neither moves the count on nor loses the
    // rows already there.
    EXPECT_THAT(pagesAsked(list, "news_type", "p"), ElementsAre("1/1", "1/1", "1/2", "1/2"));
    EXPECT_EQ(rowCount(), 12);
}

TEST_F(Information, TheCategoryNamesTheArticleAndNothingIsSentWithoutAnId)
{
    launch();
    scriptData(list, R"({"list": [{"title": "甲", "type_display": "媒体报道"}, {"title": "乙", "type_display": "报"},
                                  {"title": "丙"}]})");
    pushScreen(routes().informationCentre());
    // The first element is spelled as std::pair so that the list's type can be deduced; the bare
    // braces after it take that type. 返回 comes last among the buttons because the next row is
    // tapped in the list.
    for (const auto& [row, title] : {std::pair("甲", "报道详情"), {"乙", "详情"}, {"丙", "详情"}}) {
        tap(row);
        EXPECT_EQ(topScreen()->title(), title);
        for (const char* button : {"上一篇", "下一篇", "分享给好友", "返回"})
            tap(button);
    }
    EXPECT_TRUE(sent(article).isEmpty());
    EXPECT_TRUE(sent(share).isEmpty());
}

TEST_F(Information, AfterAFailedStepTheShownArticleIsTheOneShared)
{
    launch();
    pushScreen(routes().article("1002", false));
    service().script(article, Fault::answer(Reply::refused("文章已下线")));
    tap("下一篇");
    EXPECT_THAT(visibleTexts(), UnorderedElementsAre("文章已下线", "确定"));
    tap("确定");
    EXPECT_TRUE(sees("银行存管系统升级完成"));

    // A refusal and a success without data end alike, with neither a share sheet nor an alert. The
    // id must still be 1002, since the step to the next article failed.
    for (const Reply& reply : {Reply::refused("无法分享"), Reply::ok(QJsonValue::Null)}) {
        service().script(share, Fault::answer(reply));
        tap("分享给好友");
        EXPECT_EQ(lastSent(share)["id"], "1002");
        EXPECT_FALSE(sees("微信好友"));
        EXPECT_FALSE(onScreen<Alert>());
    }
}

TEST_F(Information, ALateArticleDoesNotReplaceTheOneAskedForSince)
{
    launch();
    pushScreen(routes().article("1002", false));
    service().script(article, Fault::hang());
    tap("下一篇");
    // The next article is still held back when the previous one is asked for, so its reply arrives
    // last and has to be dropped.
    tap("上一篇");
    service().release();
    settle();
    EXPECT_TRUE(sees("关于节假日"));
}

TEST_F(Information, AnArticleCannotReadLocalFiles)
{
    QFile script(folder.filePath("local.js"));
    ASSERT_TRUE(script.open(QIODevice::WriteOnly));
    script.write("window.leak = 'read'");
    script.close();

    launch();
    const QString html = QString("<script src='file://%1'></script><p id='end'>正文</p>").arg(script.fileName());
    service().script(article, Fault::answer(Reply::ok(QJsonObject{{"content", html}})));
    pushScreen(routes().article("1001", false));
    // A plain script element holds up the parser, so once the paragraph after it exists, the
    // script has already been tried. Without this wait, undefined could just mean too early.
    ASSERT_TRUE(showsElement("end"));
    EXPECT_EQ(inPage("String(window.leak)"), "undefined");
}
