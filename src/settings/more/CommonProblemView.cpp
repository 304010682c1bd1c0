/*
 * Shows help questions in topic tabs, one pager per tab, above a contact bar. A pager's request
 * goes out through the delegate, and the answer returns through reloadCommonProblemView() or
 * requestDataFailed(). Opening or closing a question changes isOpen in the pager's row, then
 * reloads the list so that row heights and cells follow the new state.
 */
#include "settings/more/CommonProblemView.h"

#include "platform/Views.h"
#include "settings/more/CommonQuestionTableViewCell.h"
#include "ui/NoDataAlertView.h"
#include "ui/TabPagesView.h"

namespace {

struct Topic {
    const char* title;
    const char* type;
};
// A topic's position is its tab index and its place in m_tabs, so the number of topics must not
// exceed that array's five pagers.
constexpr Topic topics[] = {
    {"登录/注册", "2"}, {"充值/提现", "3"}, {"投资/回款", "4"}, {"变现", "6"}, {"自动投标", "7"}};

} // namespace

CommonProblemView::CommonProblemView(CommonProblemViewDelegate* delegate)
    : delegate(delegate)
{
    QStringList titles;
    for (const Topic& topic : topics)
        titles << topic.title;
    auto* tabs = add<TabPagesView>(titles, 35, true);
    tabs->pin().fillX().top().above(addContactBar());
    tabs->onSelect = [this](int index) { selectPublicMethods(index); };
    for (int index = 0; index < titles.size(); ++index)
        addTab(tabs->page(index), index);
}

View* CommonProblemView::addContactBar()
{
    View* bar = add(QColor(74, 196, 196));
    // Scales with the screen: 24 points at a height of 480, 48 at 960.
    bar->pin().fillX().bottom().height(screenHeight() / 480 * 24);
    bar->add<Label>("还没解决您的问题？联系客服", 15, Qt::white)->pin().left(20).fillY();
    bar->add<ImageView>("contact_arrow_right.png")->pin().right(10).centerY();
    bar->onTap = [this] {
        if (delegate)
            delegate->bottomButtonClick();
    };
    return bar;
}

void CommonProblemView::addTab(View* page, int index)
{
    using Cell = CommonQuestionTableViewCell;
    auto* list = page->add<SwipeLoadListView>();
    list->pin().fill();
    auto* noData = page->add<NoDataAlertView>();
    noData->pin().fill();

    // The callbacks below keep this pointer. It stays valid as long as the view does, since a
    // std::array never moves its elements.
    Pager<HelpQuestion>* pager = &m_tabs[index];
    pager->pageKey = "page";
    pager->attach(list, noData);
    pager->ask = [this](const Params& params) {
        if (delegate)
            delegate->requestDataWithRequestType(params);
    };
    list->heightForRow = [pager](IndexPath path) { return Cell::heightFor(pager->row(path.row)); };
    pager->fillCells<Cell>([=](Cell* cell, const HelpQuestion& question) {
        cell->commonQuestionCellReloadData(question);
        cell->onQuestionTap = [=] {
            // Copied before the reload, after which this cell may stand for another row or none.
            const IndexPath path = cell->indexPath;
            bool& isOpen = pager->rows()[path.row].isOpen;
            isOpen = !isOpen;
            list->reloadData();
            // Looked up again, because the row may now be shown by a different cell; off screen
            // there is none to animate.
            if (auto* shown = static_cast<Cell*>(list->cellAt(path)))
                shown->animateArrow();
        };
    });
    pager->reset({{"type", topics[index].type}, {"page_size", "10"}});
}

void CommonProblemView::selectPublicMethods(int index)
{
    // The cast turns a negative index into a huge one, so a single comparison rejects both ends.
    // The remaining tests keep a filled or loading tab from asking again on selection.
    if (size_t(index) < m_tabs.size() && m_tabs[index].rows().isEmpty() && !m_tabs[index].isLoading())
        m_tabs[index].refresh();
}

void CommonProblemView::reloadCommonProblemView(const Answer& answer, const QList<HelpQuestion>& rows, qint64 lastPage)
{
    // The answer arrives without a tab index, so every pager is offered it.
    for (Pager<HelpQuestion>& tab : m_tabs)
        tab.accept(answer, rows, lastPage);
}

void CommonProblemView::requestDataFailed(const Answer& answer)
{
    for (Pager<HelpQuestion>& tab : m_tabs)
        tab.fail(answer);
}
