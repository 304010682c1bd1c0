#include "gallery/Gallery.h"

#include "Tools/Colors.h"
#include "ui/MessageNoDataAlterView.h"
#include "ui/NoDataAlertView.h"
#include "ui/NoRecordView.h"
#include "ui/RefreshSingleView.h"
#include "ui/SecondUnfoldShowView.h"
#include "ui/SudokuGirdView.h"

namespace {

template <class T, class... Arguments>
T* fullScreen(const QString& title, Arguments... arguments)
{
    T* view = stage(title)->add<T>(arguments...);
    view->pin().fill();
    return view;
}

template <class List>
List* recordList()
{
    auto* list = fullScreen<List>("资金记录");
    list->separatorColor = Colors::line;
    list->numberOfRows = [](int) { return 20; };
    list->cellForRow = [list](IndexPath path) {
        TableCell* cell = list->dequeue();
        cell->textLabel()->setText(QString("第%1期回款").arg(path.row + 1));
        cell->detailTextLabel()->setText("1,250.00元");
        return cell;
    };
    list->reloadData();
    return list;
}

class ProjectFacts : public SecondUnfoldShowView, public SecondUnfoldShowViewDelegate {
public:
    explicit ProjectFacts(const QJsonValue& second)
    {
        delegate = this;
        reloadViewData({{"", QJsonArray{"借款金额 500,000.00元", "还款方式 到期还本付息"}},
                        {second.isArray() ? "资金安全" : "项目描述", second},
                        {"借款人信息", QJsonArray{"所属行业 制造业"}}});
    }
    qsizetype secondUnfoldViewNumberOfRows(TableView*, int section, const UnfoldItems& items) override
    {
        return items[section].value.toArray().size();
    }
    TableCell* secondUnfoldViewCellForRow(TableView* table, IndexPath path, const UnfoldItems& items) override
    {
        TableCell* cell = table->dequeue();
        cell->textLabel()->setFont(systemFont(13));
        cell->textLabel()->setText(items[path.section].value[path.row].toString());
        return cell;
    }
};

} // namespace

TEST_F(Gallery, SwipeLoadListView_refreshing)
{
    wheel(recordList<SwipeLoadListView>(), -10);
}

TEST_F(Gallery, SwipeLoadListView_loading)
{
    wheel(recordList<SwipeLoadListView>(), 40);
}

TEST_F(Gallery, SwipeLoadListView_end)
{
    auto* list = recordList<SwipeLoadListView>();
    list->setReachedTheEnd(true);
    list->setContentOffset({0, list->offsetRange().bottom() + 60});
    list->flashMessage("所有的数据已经加载完毕！");
}

TEST_F(Gallery, RefreshSingleView)
{
    auto* list = recordList<RefreshSingleView>();
    wheel(list, 40);
    list->tableViewDidFinishedLoading();
}

TEST_F(Gallery, NoDataAlertView)
{
    fullScreen<NoDataAlertView>("提现记录");
}

TEST_F(Gallery, NoDataAlertView_projectsComing)
{
    fullScreen<NoDataAlertView>("企业计划", NoDataAlertView::Style::ProjectsComing);
}

TEST_F(Gallery, MessageNoDataAlterView)
{
    fullScreen<MessageNoDataAlterView>("消息中心");
}

TEST_F(Gallery, NoRecordView)
{
    fullScreen<NoRecordView>("投资记录");
}

TEST_F(Gallery, SecondUnfoldShowView_description)
{
    fullScreen<ProjectFacts>("项目信息", QString("借款用于采购原材料,以销售回款作为还款来源。").repeated(16));
}

TEST_F(Gallery, SecondUnfoldShowView_list)
{
    fullScreen<ProjectFacts>("安全保障", QJsonArray{"全流程专人跟进,专款专用。"});
    tap("资金安全");
}

TEST_F(Gallery, SudokuGirdView)
{
    auto* grid = fullScreen<SudokuGirdView>("公示材料", SudokuGirdLayoutManager{20, 20, 20, 20, 20, 20, 3, 2}, 5);
    for (View* cell : grid->subviews())
        cell->add<ImageView>("picture_placeholder")->pin().fill();
}
