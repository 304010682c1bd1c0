#include "gallery/Gallery.h"

#include "market/NewFinancingViewController.h"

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
