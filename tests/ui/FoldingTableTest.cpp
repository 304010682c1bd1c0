/*
 * Shows a four-section table and checks which rows are visible after taps, reloads and pulls. The
 * fixture is also the table's delegate: it supplies row counts and cells from the items handed to
 * it and notes when the table asks to go back. Since one view is kept for the whole test, a second
 * show is a reload that meets the folding left by earlier taps.
 */
#include "support/AppTest.h"

#include "platform/ScrollingText.h"
#include "ui/SecondUnfoldShowView.h"

namespace {

class FoldingTable : public AppTest, public SecondUnfoldShowViewDelegate {
protected:
    void show(const QJsonValue& second)
    {
        if (!view) {
            view = stage()->add<SecondUnfoldShowView>(this);
            view->pin().fill();
        }
        // Only the second value varies: a string makes that section a description, an array makes
        // it a list.
        view->reloadViewData({{"基本", QJsonArray{"金额"}},
                              {"描述", second},
                              {"借款人", QJsonArray{"行业"}},
                              {"材料", QJsonArray{"合同"}}});
    }

    qsizetype secondUnfoldViewNumberOfRows(TableView*, int section, const UnfoldItems& items) override
    {
        // A value that is not an array converts to an empty one, so a plain description counts
        // zero rows.
        return items[section].value.toArray().size();
    }
    TableCell* secondUnfoldViewCellForRow(TableView* table, IndexPath path, const UnfoldItems& items) override
    {
        TableCell* cell = table->dequeue();
        cell->textLabel()->setText(items[path.section].value[path.row].toString());
        return cell;
    }
    void BackTopView() override { wentBack = true; }

    SecondUnfoldShowView* view = nullptr;
    bool wentBack = false;
};

} // namespace

TEST_F(FoldingTable, SectionsFoldOnTheirOwnAndCloseAtAReload)
{
    show("短");
    EXPECT_TRUE(sees("金额"));
    EXPECT_FALSE(sees("基本"));
    EXPECT_FALSE(sees("行业"));
    tap("借款人");
    tap("材料");
    EXPECT_TRUE(sees("行业"));
    tap("借款人");
    // An empty reload leaves the open section open; the reload with data below closes it.
    view->reloadViewData({});
    EXPECT_FALSE(sees("行业"));
    EXPECT_TRUE(sees("合同"));
    show("短");
    EXPECT_FALSE(sees("合同"));
}

TEST_F(FoldingTable, TheSecondSectionIsADescriptionOrAFoldingListByItsContent)
{
    show("短");
    EXPECT_TRUE(sees("短"));

    show(QString("很长的项目描述。").repeated(100));
    auto* description = onScreen<ScrollingText>();
    drag(description, {0, -80});
    EXPECT_GT(description->contentOffset().y(), 0);

    show(QJsonArray{"专款专用"});
    // As a list the section starts closed, unlike the description, which shows at once.
    EXPECT_FALSE(sees("专款专用"));
    tap("描述");
    EXPECT_TRUE(sees("专款专用"));
}

TEST_F(FoldingTable, APullOfMoreThan85PointsGoesBack)
{
    show("短");
    // The content follows half the finger's way: 170 points pull it by 85, which is not yet
    // enough, and 172 by 86.
    drag(view, {0, 2 * 85});
    EXPECT_FALSE(wentBack);
    drag(view, {0, 2 * 86});
    EXPECT_TRUE(wentBack);
}
