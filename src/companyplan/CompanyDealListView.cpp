/*
 * Shows the plan's totals above a paged list of project cards. The pager drives the list: its page
 * requests, like the taps on cards and buttons, go out through one helper to the listener, and the
 * answers come back in through the reload methods. Totals and pages arrive separately and touch
 * different parts of the view.
 */
#include "companyplan/CompanyDealListView.h"

#include "Tools/BaseTools/Tools.h"
#include "Tools/Colors.h"
#include "companyplan/CompanyDealCompactCard.h"
#include "invest/quick/QuickInvestCell.h"
#include "ui/CircleProgressView.h"
#include "ui/NoDataAlertView.h"

namespace {

using Delegate = CompanyDealListViewDelegate;

const QColor inviteOrange{255, 133, 48};
const QColor figureBlue{3, 125, 227};

/// A column of the header between two fractions of its width; answers the label of its value.
Label* addFigure(View* box, const QString& caption, qreal from, qreal to)
{
    auto* value = box->add<Label>("", 16, figureBlue, Qt::AlignHCenter);
    value->setShrinksToFit(true);
    // The fractions are tied to the width of the box and follow it: at 350, the column from 0.3 to
    // 0.6 starts at 105 and is 105 wide.
    value->pin().left(box->widthAnchor() * from).width(box->widthAnchor() * (to - from)).top(64).height(20);
    box->add<Label>(caption, 12, Colors::grey88, Qt::AlignHCenter)->pin().matchX(value).below(value).height(16);
    return value;
}

} // namespace

// The operation is a pointer to a member of the listener. Without a listener the call is dropped
// silently, which also means that no page is asked for.
template <class Operation, class... Arguments>
void CompanyDealListView::report(Operation operation, const Arguments&... arguments)
{
    if (companyDelegate)
        std::invoke(operation, companyDelegate.get(), arguments...);
}

CompanyDealListView::CompanyDealListView()
    : View(Colors::bar)
{
    // The header comes first because the table is pinned below it.
    addTable(addHeader());
}

View* CompanyDealListView::addHeader()
{
    View* box = add(Qt::white);
    box->setBorder(1, Colors::grey(223));
    box->pin().fillX(5).top().height(105);

    imagelogo = box->add<ImageView>(Picture(), ContentMode::AspectFit);
    imagelogo->pin().left(scaled(10)).top(10).size(scaled(130), 40);
    auto* invite = box->add<Button>("邀请好友", 12, inviteOrange);
    invite->setImage("friendkvp");
    invite->setImagePosition(Button::ImagePosition::Left, 5);
    invite->pin().left(scaled(210)).top(10).size(scaled(90), 40);
    invite->onTap = [this] { report(&Delegate::companyDealListViewInviteFriends); };
    box->addLine(Colors::grey(227))->pin().fillX(5).top(60);

    workelabel = addFigure(box, "加入员工(位)", 0, 0.3);
    caselabel = addFigure(box, "定制项目(个)", 0.3, 0.6);
    moneylabel = addFigure(box, "为员工带来收益(元)", 0.6, 0.99);
    return box;
}

void CompanyDealListView::addTable(View* header)
{
    contentTableView = add<SwipeLoadListView>();
    contentTableView->setBackgroundColor(Colors::grey(243));
    contentTableView->rowHeight = QuickInvestCell::rowHeight;
    contentTableView->pin().fillX().below(header).bottom();
    auto* empty = add<NoDataAlertView>(NoDataAlertView::Style::ProjectsComing);
    // The notice covers the same height as the table, under the header, so the totals stay visible
    // with it.
    empty->pin().fillX().matchY(contentTableView);

    m_pager.attach(contentTableView, empty);
    m_pager.fillCells<QuickInvestCell>([this](QuickInvestCell* cell, const ListedProject& row) {
        cell->fill(row);
        // The project is copied into both handlers, so they do not depend on the pager's rows
        // staying in place. They are set again at each fill, so a reused cell reports the project
        // it shows now and not an earlier one.
        cell->onInvest = [=, this] { report(&Delegate::investImmediatelyBtnClicked, row); };
        cell->onRemind = [=, this] { report(&Delegate::tenderRemindBtnClicked, row); };
    });
    m_pager.onSelect([this](const ListedProject& row) { report(&Delegate::companyDealListViewCellDidSelect, row); });
    m_pager.ask = [this](const Params& params) { report(&Delegate::companyDealListViewRefreshData, params); };
}

void CompanyDealListView::companyDealListViewTopAssignValueWithModel(const CompanyDealBaseModel& model)
{
    imagelogo->setImageUrl(Tools::checkNullValueForString(model.logo_url));
    workelabel->setText(Tools::checkNullValueForString(model.kvp_user_count));
    caselabel->setText(Tools::checkNullValueForString(model.prj_count));
    moneylabel->setText(Tools::checkNullValueForString(model.income_count));
}

void CompanyDealListView::companyDealListViewReloadData(const Answer& answer, const ProjectPage& page)
{
    // When the pager does not accept the answer, the rings are left alone. The page total is
    // passed along with the rows.
    if (!m_pager.accept(answer, ListedProject::from(page), page.total_page.integer()))
        return;
    for (TableCell* cell : contentTableView->visibleCells())
        static_cast<QuickInvestCell*>(cell)->ring->beginAnimation();
}

void CompanyDealListView::changeRemind(const QString& projectId, const FinancialbillModel& remind)
{
    // The loaded rows are changed in place and drawn again, without a new request for the page.
    ListedProject::setRemind(m_pager.rows(), projectId, remind);
    contentTableView->reloadData();
}

View* CompanyDealListView::customBoardTopView(qsizetype row) const
{
    // With ten rows loaded, 0 to 9 give a card, while -1 and 10 give null.
    return row >= 0 && row < m_pager.size() ? new CompanyDealCompactCard(m_pager.row(row)) : nullptr;
}
