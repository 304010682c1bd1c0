/*
 * Puts a drop-down filter above the list of fund flows and starts the pager again when a kind is
 * chosen. The bar and the menu keep in step both ways: the bar's button opens or closes the menu,
 * and cancelling the menu turns the bar's arrow. `selectedRow` keeps the last choice, and the menu
 * is opened with it.
 */
#include "account/history/IncomeRecordView.h"

#include "Tools/Colors.h"
#include "account/history/IncomeRecordCell.h"
#include "ui/MessageNoDataAlterView.h"

namespace {

/// But for the first, a filter's position is its "status".
const QStringList filters = {"全部", "充值", "投资", "回款", "提现", "奖励"};

} // namespace

IncomeRecordView::IncomeRecordView(Pager<IncomeRecordModel>& pager)
    : m_pager(&pager)
    , dropTopView(add<DropMenuTopBarView>())
{
    dropTopView->dropDelegate = this;
    dropTopView->resetFramWithTitle(filters[selectedRow]);

    auto* dataTableView = add<SwipeLoadListView>();
    dataTableView->setBackgroundColor(Colors::greyF0);
    auto* nodataNoticeView = add<MessageNoDataAlterView>();
    nodataNoticeView->titleLabel->setText("暂无记录");
    nodataNoticeView->imageView->setImage("zup_no_record");
    // Added last, so that the open menu lies over the list and the notice, which fill the same
    // area.
    popMenuView = add<DropMenuOverlay>();
    popMenuView->onCancel = [this] { dropTopView->arrowAnimation(); };
    for (View* view : std::initializer_list<View*>{dataTableView, nodataNoticeView, popMenuView})
        view->pin().fillX().below(dropTopView).bottom();

    pager.attach(dataTableView, nodataNoticeView);
    pager.fillCells<IncomeRecordCell>(&IncomeRecordCell::incomeRecordCellAssignValueWithModel);
    // Remarks make rows differ in height, so each is measured from its record. The lambda holds
    // the constructor's reference, not the guarded member, so the pager has to live as long as the
    // table asks for heights.
    dataTableView->heightForRow = [&pager](IndexPath path) { return IncomeRecordCell::heightFor(pager.row(path.row)); };
}

void IncomeRecordView::DropMenuTopBarButtonClickWithShowNavPopViewFlag(bool show)
{
    if (!show)
        return popMenuView->closeMenu();
    popMenuView->open(PopMenuView::rowsOf(filters), selectedRow, [this](int row) {
        selectedRow = row;
        dropTopView->resetFramWithTitle(filters[row], true);
        // Row 4, "提现", sends "4"; row 0 sends an empty status, which stands for all kinds.
        if (m_pager)
            m_pager->start({{"status", row == 0 ? "" : QString::number(row)}});
    });
}
