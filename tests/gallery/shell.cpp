#include "gallery/Gallery.h"

#include "core/AppDelegate.h"
#include "core/HomeTabBarController.h"
#include "core/SkinSetViewController.h"
#include "ui/AlertShowView.h"

TEST_F(Gallery, HomeTabBarController)
{
    launch();
    AppDelegate::shared().tabShell()->setBadge(HomeTabBarController::Account, "3");
    AppDelegate::shared().tabShell()->setBadge(HomeTabBarController::Discover, "12");
}

TEST_F(Gallery, SkinSetViewController)
{
    open(new SkinSetViewController);
}

TEST_F(Gallery, AlertShowView)
{
    stage();
    AlertShowView("网络连接超时", {}, nullptr, 0, "取消", {"重试"}).show();
}

TEST_F(Gallery, AlertShowView_message)
{
    stage();
    AlertShowView("提示", "账户余额不足,请先充值后再投资这个项目", nullptr, 0, "确定").show();
}
