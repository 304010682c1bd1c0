/*
 * Shows the banners over one featured project and leads on from it. The project is fixed at
 * construction, while the banners are asked for once the views stand and arrive in
 * requestDidFinished. A tap on the card starts the quick investment or opens the detail page,
 * depending on the stage.
 */
#include "market/RecommendViewController.h"

#include "core/BusinessTypeManager.h"
#include "core/Routes.h"
#include "core/web/NewproductWebViewController.h"
#include "market/HomeViews.h"
#include "market/ProjectViews.h"
#include "platform/ScrollView.h"

RecommendViewController::RecommendViewController(const ListedProject& project)
    : m_project(project)
{
    m_quickInvest.adjustPopup = [this](ConvenientInvestManager& data) { MakeConvenInvestViewdata(data); };
}

void RecommendViewController::viewDidLoad()
{
    BaseVC::viewDidLoad();
    setTitle("精选推荐");
    // It scrolls, for the screens too low to hold the banners and the whole card.
    auto* page = view()->add<ScrollView>();
    page->pin().fill();
    page->showsScrollIndicator = false;
    bannerView = page->add<HomeBannerView>();
    bannerView->pin().left().top();
    bannerView->onOpen = [this](const QString& title, const QString& link) {
        push(new NewproductWebViewController(title, link));
    };
    auto* card = page->add<ProjectCard>(ProjectCard::Style::Featured);
    card->pin().fillX(8).below(bannerView, 10);
    card->fill(m_project);
    card->onTap = [this] { cardTapped(); };
    page->setContentEnd(card, 10);

    // Asked last, because the answer is shown in bannerView, which must exist by then.
    HomeBannerView::askForBanners(this);
}

void RecommendViewController::requestDidFinished(const Answer& answer)
{
    if (HomeBannerView::isBannerAnswer(answer))
        bannerView->showBanners(answer.backData);
}

// Adapts the quick investment's data to this page. With a minimum worded "100元" and a maximum
// worded "5000元" the limit reads "100元-5000元"; if max_bid_amount is zero it reads "100元+". The
// step is fixed and does not come from the project.
void RecommendViewController::MakeConvenInvestViewdata(ConvenientInvestManager& data) const
{
    data.limitInvest = m_project.limits(m_project.min_bid_amount_name, m_project.max_bid_amount_view);
    data.rateOfWW = m_project.wanyuanProfit;
    data.increaseNum = 1000;
}

void RecommendViewController::cardTapped()
{
    // Worked out at the tap, not when the page opened, so a project whose countdown has run out
    // meanwhile can be invested in. Waiting, sold-out and closed projects go on to the detail
    // page.
    const ListedProject::Stage stage = m_project.stage();
    if (stage == ListedProject::Stage::Open || stage == ListedProject::Stage::PreSale)
        return m_quickInvest.start(m_project);
    BusinessTypeManager::sharedBusinessManager().injectCurrentType(Flow::fromInvestToDetail);
    push(routes().classicDetail(m_project.id));
}
