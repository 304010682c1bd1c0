#include "gallery/Gallery.h"

#include "rewards/gold/FinancialGoldVC.h"
#include "rewards/packets/MyRedPacketViewController.h"
#include "rewards/trial/ExperienceGoldVC.h"

using namespace sandbox;

namespace {

void show(ViewController* screen, const QStringList& taps = {}, const QString& mobile = demoMobile)
{
    signIn(mobile);
    pushScreen(screen);
    for (const QString& name : taps)
        tap(name);
}

ViewController* redPackets()
{
    auto* screen = new MyRedPacketViewController;
    screen->setTitle("历史流水记录");
    return screen;
}

} // namespace

TEST_F(Gallery, ExperienceGoldVC)
{
    show(new ExperienceGoldVC);
}

TEST_F(Gallery, ExperienceGoldVC_uses)
{
    show(new ExperienceGoldVC, {"使用记录"});
}

TEST_F(Gallery, ExperienceGoldVC_extracted)
{
    show(new ExperienceGoldVC, {"立即提取到账户"});
}

TEST_F(Gallery, ExperienceGoldVC_empty)
{
    show(new ExperienceGoldVC, {}, lowBalanceMobile);
}

TEST_F(Gallery, MyRedPacketViewController)
{
    show(redPackets());
}

TEST_F(Gallery, MyRedPacketViewController_empty)
{
    show(redPackets(), {}, lowBalanceMobile);
}

TEST_F(Gallery, MyRedPacketRulesAlertView)
{
    show(redPackets(), {"查看"});
}

TEST_F(Gallery, FinancialGoldVC)
{
    show(new FinancialGoldVC);
}

TEST_F(Gallery, FinancialGoldEarnRecordVC)
{
    show(new FinancialGoldVC, {"我的理财金(元):"});
}

TEST_F(Gallery, FinancialGoldInvestRecordVC)
{
    show(new FinancialGoldVC, {"投资记录(元):"});
}

TEST_F(Gallery, FinancialGoldInvestRecordVC_empty)
{
    show(new FinancialGoldVC, {"投资记录(元):"}, lowBalanceMobile);
}
