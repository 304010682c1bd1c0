/*
 * Runs the home tab: banners, icons, a notice bar and one featured project, all in the header of a
 * list without rows. Each appearance asks for the projects, and for banners until some have
 * arrived. Both answers come to the same handler, which tells them apart by their code. The
 * featured project is chosen from the first page, and a label stands in for the card when there is
 * none.
 */
#include "market/NewFinancingViewController.h"

#include "core/BusinessTypeManager.h"
#include "core/HomeTabBarController.h"
#include "core/Keys.h"
#include "core/Routes.h"
#include "core/web/NewproductWebViewController.h"
#include "market/ProjectViews.h"
#include "market/RecommendViewController.h"

namespace {

constexpr qreal margin = 8;

NumberOfNotificationsManager& unread()
{
    return NumberOfNotificationsManager::shareNumberOfNotificationsManager();
}

} // namespace

NewFinancingViewController::NewFinancingViewController()
    : MarketRootVC(Flow::homeCardToDetail, Notices::homeCardToDetail)
{
}

void NewFinancingViewController::viewDidLoad()
{
    MarketRootVC::viewDidLoad();
    setNavigationBarHidden(true);

    m_page = view()->add<SwipeLoadListView>(this);
    m_page->pin().fill();
    m_page->setHeaderOnly(true);
    m_page->showsScrollIndicator = false;
    auto* content = new View;
    m_page->setTableHeaderView(content);
    addTop(content);
    addProject(content);
    content->pin().wrap(m_card, margin);
    // This also places the heading, which addProject() leaves without a vertical position; the
    // card and the label hang below it.
    showNoticeBar(false);
}

void NewFinancingViewController::viewWillAppear(bool animated)
{
    MarketRootVC::viewWillAppear(animated);
    // Coming from another tab, the ring draws itself again; not so under the first-run guide.
    if (defaults().flag(Keys::appSwitchBar) && !defaults().flag(Keys::appFirstLoad))
        m_card->replayRing();
    // Cleared on every appearance, so that coming back from a pushed screen does not replay the
    // ring.
    defaults().set(Keys::appSwitchBar, false);

    if (!m_hasBanners)
        HomeBannerView::askForBanners(this);
    askForProjects();
}

void NewFinancingViewController::addTop(View* content)
{
    bannerView = content->add<HomeBannerView>();
    bannerView->pin().left().top();
    bannerView->onOpen = [this](const QString& title, const QString& link) { openPage(title, link); };

    tabPointView1 = content->add<NewFinancingTabPointView>();
    tabPointView1->pin().fillX().below(bannerView);
    tabPointView1->onEntry = [this](NewFinancingTabPointView::Entry entry) { openEntry(entry); };

    publicNoticeView = content->add<RecommendPublicNoticeView>();
    publicNoticeView->pin().fillX(margin).below(tabPointView1, margin);
    publicNoticeView->onClose = [this] { dismissNotice(); };
    publicNoticeView->onTap = [this] {
        // A tap also uses up the notice, even if it has no address and opens nothing.
        openPage(publicNoticeView->title(), publicNoticeView->address());
        dismissNotice();
    };
}

void NewFinancingViewController::addProject(View* content)
{
    m_heading = content->add();
    m_heading->pin().fillX(margin + 6).height(40);
    View* mark = m_heading->add(Colors::orange);
    mark->setCornerRadius(1.5);
    mark->pin().size(3, 14).left().centerY();
    m_heading->add<Label>("精选推荐", boldFont(15), Colors::grey33)->pin().after(mark, 7).centerY();
    m_headingArrow = m_heading->add<ImageView>("platform_arrow");
    m_headingArrow->pin().right(2).centerY();
    m_headingArrow->hide();
    m_heading->setAccessibleName("精选推荐");
    m_heading->onTap = [this] { openRecommendPage(); };

    m_card = content->add<ProjectCard>(ProjectCard::Style::Featured);
    m_card->pin().fillX(margin).below(m_heading);
    // The project is read at the tap, so a refill of the card needs no new handler.
    m_card->onTap = [this] { openProject(m_card->project()); };
    m_card->hide();

    // Takes the card's place while loading, after a failure, and when no project fits.
    m_noProject = content->add<Label>("正在为您挑选项目...", 14, Colors::grey99, Qt::AlignHCenter);
    m_noProject->setBackgroundColor(Qt::white);
    m_noProject->setCornerRadius(10);
    m_noProject->pin().matchX(m_card).below(m_heading).height(120);
}

void NewFinancingViewController::setNoticeAndUrlString(const QString& item, const messagesModel&)
{
    // This only changes the text; the bar stays as it is until
    // RecommendPublicNoticeViewHaveAction() shows it.
    publicNoticeView->setNoticeAndUrlString(item);
}

void NewFinancingViewController::RecommendPublicNoticeViewHaveAction()
{
    // Without a title there is nothing to announce, and the bar stays hidden.
    showNoticeBar(!publicNoticeView->title().isEmpty());
}

void NewFinancingViewController::RecommendPublicNoticeViewCancelAction()
{
    showNoticeBar(false);
}

void NewFinancingViewController::showNoticeBar(bool shows)
{
    publicNoticeView->setVisible(shows);
    // The heading moves up to the icons when the bar is hidden. The cast gives both branches one
    // type, as the two views are of different classes.
    m_heading->pin().below(shows ? static_cast<View*>(publicNoticeView) : tabPointView1);
    // The move changes the height of the header, so the list has to measure it again.
    m_page->reloadData();
}

void NewFinancingViewController::setHotActivityDotHidden(bool hidden)
{
    tabPointView1->rmhdImgView->setVisible(!hidden);
}

void NewFinancingViewController::pullingTableViewDidStartRefreshing(SwipeLoadListView*)
{
    // A pull renews the banners even if some are shown, unlike an appearance.
    HomeBannerView::askForBanners(this);
    askForProjects();
}

void NewFinancingViewController::askForProjects()
{
    Params params = allProjects();
    // The first page is enough, since only one project is shown.
    params["p"] = "1";
    bussineDataService::shareAysnService(Api::Invest::plist)
        .startHttpRequest(params, Api::Invest::plist, false, {}, true, this);
}

void NewFinancingViewController::requestDidFinished(const Answer& answer)
{
    if (HomeBannerView::isBannerAnswer(answer)) {
        m_hasBanners = true;
        // Returns before the loading ends, so after a pull the list waits for the projects, not
        // for the banners.
        return bannerView->showBanners(answer.backData);
    }
    m_page->tableViewDidFinishedLoading();
    showProject(fromJson<ProjectPage>(answer.backData));
}

void NewFinancingViewController::requestFailed(const Answer& answer)
{
    // A failed banner request stays silent. If no banners have come yet, the next appearance asks
    // again.
    if (answer.busineCode != Api::Invest::plist)
        return;
    m_page->tableViewDidFinishedLoading();
    // The text shows only while the label does; a card filled earlier stays in view.
    m_noProject->setText("项目加载失败，请下拉刷新");
}

void NewFinancingViewController::netWorkSingalSwing(const Answer& answer)
{
    // The inherited handling is kept for projects that the list is loading; otherwise it counts as
    // a failed request.
    if (m_page->isLoading() && answer.busineCode == Api::Invest::plist)
        MarketRootVC::netWorkSingalSwing(answer);
    else
        requestFailed(answer);
}

void NewFinancingViewController::showProject(const ProjectPage& page)
{
    const QList<ListedProject> projects = ListedProject::from(page);
    // The first open project wins, wherever it stands: of waiting, open, open, the second is
    // taken. Only without an open one does the first waiting project count.
    auto found = std::ranges::find(projects, ListedProject::Stage::Open, &ListedProject::stage);
    if (found == projects.end())
        found = std::ranges::find_if(projects, &ListedProject::isWaiting);

    const bool hasProject = found != projects.end();
    // Without a project the card keeps its old content but is hidden, so its visibility, not its
    // content, tells whether there is one.
    if (hasProject)
        m_card->fill(*found);
    m_card->setVisible(hasProject);
    m_headingArrow->setVisible(hasProject);
    m_noProject->setVisible(!hasProject);
    m_noProject->setText("新项目即将上线，敬请期待");
}

void NewFinancingViewController::openEntry(NewFinancingTabPointView::Entry entry)
{
    switch (entry) {
    case NewFinancingTabPointView::HotActivities:
        // The opening is recorded as well as the dot hidden, and switching to the other tab needs
        // no login.
        unread().markHotActivitiesOpened();
        setHotActivityDotHidden(true);
        return tabBarController()->setSelectedIndex(HomeTabBarController::Discover);
    case NewFinancingTabPointView::Appointments:
        return whenSignedIn([this] { push(routes().appointments()); });
    case NewFinancingTabPointView::Liquidation:
        return whenSignedIn([this] { push(routes().liquidation()); });
    case NewFinancingTabPointView::CompanyPlan:
        return whenSignedIn([this] {
            // The flag is read inside the action, after a possible login, so that it belongs to
            // the user who has signed in.
            push(defaults().flag(Keys::userIsKvp) ? routes().companyPlanProjects() : routes().companyPlanJoin());
        });
    case NewFinancingTabPointView::More:
        return push(routes().morePage());
    }
}

void NewFinancingViewController::openPage(const QString& title, const QString& address)
{
    if (!address.isEmpty())
        push(new NewproductWebViewController(title, address));
}

void NewFinancingViewController::openRecommendPage()
{
    // The heading can be tapped even when its arrow is hidden, so a missing project is caught
    // here.
    if (!m_card->isHidden())
        push(new RecommendViewController(m_card->project()));
}

void NewFinancingViewController::dismissNotice()
{
    // Tells the manager too, whereas RecommendPublicNoticeViewCancelAction() merely hides the bar.
    unread().dismissNotice();
    showNoticeBar(false);
}
