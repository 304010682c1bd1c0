#pragma once

#include "core/NumberOfNotificationsManager.h"
#include "market/HomeViews.h"
#include "market/MarketRootVC.h"
#include "market/models/BannerModel.h"
#include "ui/CycleCarouslView.h"
#include "ui/SwipeLoadListView.h"

class ProjectCard;

/// The home tab: the banners, the icons, the notice bar and the first open project.
class NewFinancingViewController : public MarketRootVC,
                                   public UnreadHomeTab,
                                   public SwipeLoadListViewDelegate,
                                   public CycleCarouslViewDelegate {
public:
    NewFinancingViewController();

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;

    void setNoticeAndUrlString(const QString& item, const messagesModel& messageModel) override;
    void RecommendPublicNoticeViewHaveAction() override;
    void RecommendPublicNoticeViewCancelAction() override;
    void setHotActivityDotHidden(bool hidden) override;

    void pullingTableViewDidStartRefreshing(SwipeLoadListView*) override;
    void cycleCarouslViewDidSelectItemAtIndex(CycleCarouslView*, int index) override;

    void requestDidFinished(const Answer& answer) override;
    void requestFailed(const Answer& answer) override;
    /// The tab asks unbidden, so only a pull is told that the network is down.
    void netWorkSingalSwing(const Answer& answer) override;

    NewFinancingTabPointView* tabPointView1 = nullptr;
    RecommendPublicNoticeView* publicNoticeView = nullptr;

private:
    void addTop(View* content);
    void addProject(View* content);
    void showNoticeBar(bool shows);

    void askForBanners();
    void askForProjects();
    void showBanners(const QList<BannerModel>& banners);
    void showProject(const ProjectPage& page);

    void openEntry(NewFinancingTabPointView::Entry entry);
    void openPage(const QString& title, const QString& address);
    void dismissNotice();

    SwipeLoadListView* m_page = nullptr;
    CycleCarouslView* m_carousel = nullptr;
    QList<BannerModel> m_banners;
    View* m_heading = nullptr;
    ProjectCard* m_card = nullptr;
    Label* m_noProject = nullptr;
};
