/*
 * Builds three tabbed lists, each driven by its own pager. A pager that wants a page asks through
 * the delegate, and the answer or the failure is then offered to all the pagers. Building a tab
 * only sets its request fields; selecting one that is still empty sends its first request.
 */
#include "news/information/InformationCeterView.h"

#include "Tools/Colors.h"
#include "news/information/InformationCenterTableViewCell.h"
#include "platform/Label.h"
#include "ui/TabPagesView.h"

InformationCeterView::InformationCeterView(InformationCeterDelegate* delegate)
    : delegate(delegate)
{
    auto* tabs = add<TabPagesView>(QStringList{"平台公告", "最新动态", "媒体报道"}, 44, false);
    tabs->pin().fill();
    tabs->onSelect = [this](int index) { selectPublicMethods(index); };
    // The Tab values serve both as page numbers in the tab strip and as indexes into m_tabs, so
    // their order must match the titles above.
    for (const Tab tab : {Announcements, Latest, Media})
        addTab(tabs->page(tab), tab);
}

void InformationCeterView::addTab(View* page, Tab tab)
{
    auto* table = page->add<SwipeLoadListView>();
    table->setBackgroundColor(Qt::transparent);
    table->rowHeight = InformationCenterTableViewCell::rowHeight;
    table->pin().fill();
    auto* nodataView = page->add<Label>("暂无数据", boldFont(20), Colors::grey(201), Qt::AlignHCenter);
    nodataView->pin().size(110, 40).center();

    Pager<InformationListModel>& pager = m_tabs[tab];
    pager.attach(table, nodataView);
    pager.ask = [this](const Params& params) {
        if (delegate)
            delegate->requestDataWithRequestType(params);
    };
    pager.onSelect([this](const InformationListModel& item) {
        if (delegate)
            delegate->cellSelectMetho(item);
    });
    if (tab == Announcements) {
        pager.fillCells<InformationCenterTableViewCellOne>(
            &InformationCenterTableViewCellOne::infomationCellReloadWithDic);
    } else {
        pager.fillCells<InformationCenterTableViewCellSecond>(
            [tab](auto* cell, const auto& item) { cell->infomationCellReloadWithDic(item, tab == Media); });
    }
    // The server counts from 1 where Tab counts from 0: Announcements asks for news_type "1" and
    // Media for "3".
    pager.reset({{"news_type", QString::number(tab + 1)}, {"page_size", "10"}});
    nodataView->show();
}

void InformationCeterView::selectPublicMethods(int index)
{
    // A negative index becomes a huge size_t, so one comparison rejects both ends. The loading
    // check keeps a quick return to a tab from asking twice, and a tab that stayed empty asks
    // again when it is next selected.
    if (size_t(index) < m_tabs.size() && m_tabs[index].rows().isEmpty() && !m_tabs[index].isLoading())
        m_tabs[index].refresh();
}

void InformationCeterView::reloadInformationView(const Answer& answer, const InformationModel& model)
{
    for (Pager<InformationListModel>& tab : m_tabs)
        tab.accept(answer, model.list, model.page.total_page.integer());
}

void InformationCeterView::requestDataFailed(const Answer& answer)
{
    for (Pager<InformationListModel>& tab : m_tabs)
        tab.fail(answer);
}
