/*
 * Shows red packet rows and checks what the user sees of them, first on a bare cell and then on
 * the whole list screen. The screen tests script the list's answer, push the controller and then
 * read the pager, the visible texts and the requests sent. A script has to be set before the
 * screen or the drag that sends the request, and it serves one request, after which the sandbox
 * answers for itself.
 */
#include "support/AppTest.h"

#include "platform/ScrollingText.h"
#include "rewards/packets/MyRedPacketCell.h"
#include "rewards/packets/MyRedPacketViewController.h"

using RedPackets = AppTest;

namespace {

const QString movements = "MyBonus/getMyBonusList";
const QString rules = "MyBonus/getBonusRule";

void openWith(const QJsonArray& rows)
{
    signIn();
    service().script(movements, Fault::answer(Reply::ok(QJsonObject{{"list", rows}, {"total_page", 1}})));
    pushScreen(new MyRedPacketViewController);
}

} // namespace

TEST_F(RedPackets, ARowTellsItsKindOfMovement)
{
    auto* row = stage()->add<MyRedPacketCell>();
    row->pin().top().fillX().height(MyRedPacketCell::rowHeight);
    const QStringList candidates = {"存入", "支出", "失效", "退回", "2026-05-01", "采购贷", "查看"};
    // A memo takes the place of the kind, so 存入 becomes 退回. Status 2 turns the same type into 失效
    // and takes the button away, while type 2 shows the project and not the date.
    const std::tuple<Text, Text, Text, QStringList> cases[] = {
        {"1", "1", "", {"存入", "2026-05-01", "查看"}},
        {"1", "1", "退回", {"退回", "2026-05-01", "查看"}},
        {"1", "2", "", {"失效", "2026-05-01"}},
        {"2", "2", "", {"支出", "采购贷"}},
        {"9", {}, "", {"查看"}},
    };
    for (const auto& [type, status, memo, expected] : cases) {
        row->myRedPacketCellAssignValueWithModel(
            {.status = status, .type = type, .fetch_time = "2026-05-01", .memo = memo, .ext = {.prj_name = "采购贷"}});
        // Filtering keeps the order of the candidates, so the expected lists must follow it too.
        QStringList shown = candidates;
        shown.removeIf([](const QString& text) { return !visibleTexts().contains(text); });
        EXPECT_EQ(shown, expected);
    }
}

TEST_F(RedPackets, RulesNeedTheirIdsAndATextWhichScrollsWhenLong)
{
    QJsonObject row{{"type", 1}, {"status", 1}, {"obj_id", 7}, {"obj_type", "gift"}};
    // The string is no object and gets dropped, which leaves one row of two.
    openWith({"junk", row});
    EXPECT_EQ(onScreen<MyRedPacketView>()->pager.size(), 1);
    tap("查看");
    EXPECT_TRUE(sent(rules).isEmpty());
    tap("返回");

    row["ext"] = QJsonObject{{"rule_id", 3}};
    openWith({row});
    service().script(rules, Fault::answer(Reply::ok()));
    tap("查看");
    EXPECT_EQ(lastSent(rules)["rule_id"] + lastSent(rules)["obj_type"] + lastSent(rules)["obj_id"], "3gift7");
    EXPECT_FALSE(sees("使用规则"));

    service().script(rules, Fault::answer(Reply::ok(QString("规则\n").repeated(40))));
    tap("查看");
    EXPECT_EQ(onScreen<ScrollingText>()->frame().height(), 250);
    EXPECT_GT(onScreen<ScrollingText>()->contentSize().height(), 250);
}

TEST_F(RedPackets, AnEmptyListCanBePulledAndABadRefreshKeepsTheRows)
{
    openWith({});
    EXPECT_TRUE(sees("暂无数据"));
    auto* list = onScreen<MyRedPacketView>();
    drag(list, {0, 200});
    EXPECT_FALSE(sees("暂无数据"));

    for (const Reply& reply : {Reply::refused("系统繁忙"), Reply::ok("")}) {
        service().script(movements, Fault::answer(reply));
        drag(list, {0, 200});
        EXPECT_EQ(list->pager.size(), 10);
    }
    // One request on opening, one good pull and two failed ones make four.
    EXPECT_EQ(sent(movements).size(), 4);
    EXPECT_TRUE(list->pager.reachedTheEnd());
}
