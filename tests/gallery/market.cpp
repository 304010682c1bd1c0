#include "gallery/Gallery.h"

#include "market/NewFinancingVC.h"
#include "market/NewFinancingViewController.h"
#include "market/RecommendViewController.h"
#include "support/Investing.h"

TEST_F(Gallery, NewFinancingViewController)
{
    launch();
}

TEST_F(Gallery, NewFinancingViewController_withoutBannersOrProjects)
{
    env().settings.set("service/banner_path", {});
    world().projects.clear();
    launch();
}

TEST_F(Gallery, ProductViewController)
{
    launch();
    tap("项目");
}

TEST_F(Gallery, ProductViewController_waiting)
{
    launch();
    tap("项目");
    onScreen<TableView>()->scrollToRow({0, 4});
}

TEST_F(Gallery, ProductViewController_closed)
{
    launch();
    tap("项目");
    findView(world().projects[15].name);
}

TEST_F(Gallery, NewFinancingVC)
{
    launch();
    open(new NewFinancingVC);
}

TEST_F(Gallery, FinancingVC_popup)
{
    signIn();
    open(new NewFinancingVC);
    tap(onScreen<TableView>()->cellAt({0, 0})->find<Button>());
}

TEST_F(Gallery, RecommendViewController)
{
    const auto page = fromJson<ProjectPage>(fetched(Api::Invest::plist, {}, true));
    open(new RecommendViewController(ListedProject::from(page).first()));
}
