/*
 * Shows a list of projects page by page. The pager calls askForPage for the page it wants, and the
 * answer comes back to requestDidFinished or requestFailed, which pass it to the pager and then
 * take down the overlay. m_showsOverlay carries over from the request to its answer whether an
 * overlay was put up.
 */
#include "market/ProductViewController.h"

#include "core/BusinessTypeManager.h"
#include "core/Keys.h"
#include "ui/NoDataAlertView.h"
#include "ui/RefreshSingleView.h"

ProductViewController::ProductViewController()
    : MarketRootVC(Flow::productListToDetail, Notices::productListToDetail)
{
}

void ProductViewController::viewDidLoad()
{
    MarketRootVC::viewDidLoad();
    setTitle("全部项目");

    auto* list = view()->add<RefreshSingleView>();
    list->pin().fill();
    auto* endMargin = new View;
    endMargin->setFrame(0, 0, screenWidth(), 10);
    list->setTableFooterView(endMargin);
    auto* empty = view()->add<NoDataAlertView>(NoDataAlertView::Style::ProjectsComing);
    empty->pin().fill();

    m_pager.attach(list, empty);
    // Called from here and not from the constructor, where a subclass's override of this virtual
    // method would not be reached.
    setUpRows(list);
    m_pager.onSelect([this](const ListedProject& row) { openProject(row); });
    m_pager.ask = [this](const Params& params) { askForPage(params); };
    m_pager.reset(allProjects());
}

void ProductViewController::setUpRows(TableView* list)
{
    // The cell leaves 10 above its card, so 136 + 10 = 146 gives the card its full height.
    list->rowHeight = ProjectCard::rowHeight + 10;
    m_pager.fillCells<ProductListCell>([](ProductListCell* cell, const ListedProject& row) { cell->card->fill(row); });
}

void ProductViewController::viewWillAppear(bool animated)
{
    MarketRootVC::viewWillAppear(animated);
    // Further down, starting again would lose the user's place.
    if (m_pager.page() <= 1 && !m_pager.isLoading())
        m_pager.refresh();
}

void ProductViewController::askForPage(const Params& params)
{
    // With rows already on screen the request runs without an overlay.
    m_showsOverlay = m_pager.size() == 0;
    bussineDataService::sharedDataService().startHttpRequest(params, Api::Invest::plist, m_showsOverlay,
                                                             "数据请求中...", true, this);
}

void ProductViewController::requestDidFinished(const Answer& answer)
{
    const auto page = fromJson<ProjectPage>(answer.backData);
    m_pager.accept(answer, ListedProject::from(page), page.total_page.integer());
    removeOverlay();
}

void ProductViewController::requestFailed(const Answer& answer)
{
    m_pager.fail(answer);
    removeOverlay();
}

void ProductViewController::removeOverlay()
{
    // The flag is cleared as it is read, so one request hides the overlay at most once, and a
    // request that showed none leaves the window alone.
    if (std::exchange(m_showsOverlay, false))
        ProgressOverlay::hideFrom(appWindow());
}
