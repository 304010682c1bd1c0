#pragma once

#include "core/NumberOfNotificationsManager.h"
#include "market/HomeViews.h"
#include "market/MarketRootVC.h"
#include "ui/SwipeLoadListView.h"

class ProjectCard;

/// The home tab: the banners, the icons, the notice bar and the first open project.
class NewFinancingViewController : public MarketRootVC, public UnreadHomeTab, public SwipeLoadListViewDelegate {
public:
    NewFinancingViewController();

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;

    void setNoticeAndUrlString(const QString& item, const messagesModel& messageModel) override;
    void RecommendPublicNoticeViewHaveAction() override;
    void RecommendPublicNoticeViewCancelAction() override;
    void setHotActivityDotHidden(bool hidden) override;

    void pullingTableViewDidStartRefreshing(SwipeLoadListView*) override;

    void requestDidFinished(const Answer& answer) override;
    void requestFailed(const Answer& answer) override;
    /// The tab asks unbidden, so only a pull is told that the network is down.
    void netWorkSingalSwing(const Answer& answer) override;

    HomeBannerView* bannerView = nullptr;
    NewFinancingTabPointView* tabPointView1 = nullptr;
    RecommendPublicNoticeView* publicNoticeView = nullptr;

private:
    void addTop(View* content);
    void addProject(View* content);
    void showNoticeBar(bool shows);

    void askForProjects();
    void showProject(const ProjectPage& page);

    void openEntry(NewFinancingTabPointView::Entry entry);
    void openPage(const QString& title, const QString& address);
    void openRecommendPage();
    void dismissNotice();

    SwipeLoadListView* m_page = nullptr;
    bool m_hasBanners = false;
    View* m_heading = nullptr;
    /// Shown while there is a project to recommend.
    ImageView* m_headingArrow = nullptr;
    ProjectCard* m_card = nullptr;
    Label* m_noProject = nullptr;
};
