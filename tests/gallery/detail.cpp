/*
 * Opens the two kinds of product detail screen, `ProductBaseVC` and the classic
 * `FinancialDetailVC`, and the views reached from them. A test is mostly a sandbox project, which
 * decides the state shown, and a list of texts to tap on the way. Both helpers sign in first, then
 * push the screen, then tap. Small cells are staged alone at the end, with frames and texts given
 * by the test.
 */
#include "gallery/Gallery.h"

#include "detail/FinancialDetailVC.h"
#include "detail/ProductBaseVC.h"
#include "detail/pages/PrjBaseInfoView.h"
#include "detail/parts/DetailSingleRowTwoTableViewCell.h"
#include "detail/parts/FirstPartView.h"
#include "detail/parts/ResidueTimerCell.h"

using namespace sandbox;

namespace {

// The taps run in the order given, and each text must be on the window when its turn comes, since
// an entry may only appear through the tap before it. The title is the same for every project, so
// it says nothing about which one is open.
void openProduct(const QString& id, const QStringList& taps = {})
{
    signIn();
    pushScreen(new ProductBaseVC(id, "Queltra-贵宾定制08期"));
    for (const QString& name : taps)
        tap(name);
}

void openClassic(const QString& id, const QStringList& taps = {})
{
    signIn();
    pushScreen(new FinancialDetailVC(id));
    for (const QString& name : taps)
        tap(name);
}

// Works only after the taps have brought the information view up, as it is looked up by its type.
void scrollInformationToEnd()
{
    wheel(onScreen<PrjBaseInfoView>(), 30);
}

} // namespace

TEST_F(Gallery, ProductBaseVC)
{
    openProduct(openProjectId);
}

TEST_F(Gallery, ProductBaseVC_reward)
{
    openProduct(rewardRateProjectId, {"收益率说明"});
}

TEST_F(Gallery, ProductBaseVC_floating)
{
    openProduct(floatingProjectId);
}

TEST_F(Gallery, ProductBaseVC_floatingReward)
{
    openProduct(floatingRewardProjectId, {"收益率说明"});
}

TEST_F(Gallery, ProductBaseVC_waiting)
{
    openProduct(countdownProjectId);
}

TEST_F(Gallery, RecommedUserBuyStateVC)
{
    openProduct(restrictedProjectId);
}

TEST_F(Gallery, SuperEarnExplainView)
{
    // The tap goes to the rate as it is displayed, so this text has to change along with the
    // floating project's rate.
    openProduct(floatingProjectId, {"7.00%"});
}

TEST_F(Gallery, SuperFloatCaluateView)
{
    openProduct(floatingProjectId, {"7.00%", "奖励收益率如何计算？"});
}

TEST_F(Gallery, ProductDetailInfoView)
{
    openProduct(openProjectId, {"详情"});
}

TEST_F(Gallery, PrjBaseInfoView_documents)
{
    openProduct(openProjectId, {"详情", "公示材料"});
    scrollInformationToEnd();
}

TEST_F(Gallery, PrjBaseInfoView_groups)
{
    openProduct(openProjectId, {"详情", "资金运用", "风控审核"});
    scrollInformationToEnd();
}

TEST_F(Gallery, PhotoBrowser)
{
    openProduct(openProjectId, {"详情", "公示材料", "营业执照"});
}

TEST_F(Gallery, SafeGuaranteeView)
{
    openProduct(openProjectId, {"详情", "安全保障"});
}

TEST_F(Gallery, RepaylistView)
{
    openProduct(repayingProjectId, {"详情", "回款计划"});
}

TEST_F(Gallery, RepaylistView_empty)
{
    // Scripted before the product opens, so that it is in place when the plan is asked for. The
    // answer succeeds and holds the amount and the time limit but no repayments, which is how the
    // list comes to be empty.
    service().script("Invest/prj_replay_plan",
                     Fault::answer(Reply::ok(QJsonObject{{"money", "10,000.00元"}, {"time_limit", "3个月"}})));
    openProduct(openProjectId, {"详情", "回款计划"});
}

TEST_F(Gallery, InestRecordView)
{
    openProduct(openProjectId, {"详情", "投资记录"});
}

TEST_F(Gallery, InestRecordView_empty)
{
    openProduct(countdownProjectId, {"详情", "投资记录"});
}

TEST_F(Gallery, FinancialDetailVC)
{
    openClassic(rewardRateProjectId);
}

TEST_F(Gallery, FinancialDetailVC_extension)
{
    openClassic(extendableProjectId, {"展期说明"});
}

TEST_F(Gallery, FinancialDetailVC_promotion)
{
    signIn();
    // `openClassic()` makes and pushes the screen in one go. Here the promotion's fields must be
    // set in between, before the screen is shown.
    auto* screen = new FinancialDetailVC(extendableProjectId);
    screen->isdoubleweb = true;
    screen->doublemoney_value = "5000";
    pushScreen(screen);
}

TEST_F(Gallery, CalculatorView)
{
    openClassic(openProjectId, {"收益计算器"});
    typeKeys("10000");
    tap("计算");
}

TEST_F(Gallery, PrjBaseInfoVC)
{
    // The second entry leads on to the original project's information, so the project opened is a
    // child of another.
    openClassic(childProjectId, {"项目信息", "原项目信息"});
}

TEST_F(Gallery, SafegradeVC)
{
    openClassic(openProjectId, {"安全保障", "资金安全"});
}

TEST_F(Gallery, RepaylistVC)
{
    openClassic(preSaleProjectId, {"还款计划"});
}

TEST_F(Gallery, InestRecoedVC)
{
    openClassic(preSaleProjectId, {"投资记录"});
}

TEST_F(Gallery, FirstPartView)
{
    stage("项目总额")->add<FirstPartView>(QRectF(0, 10, screenWidth(), 55))->setBackgroundColor(Qt::white);
}

TEST_F(Gallery, ResidueTimerCell)
{
    View* host = stage("剩余时间");
    const QStringList titles{"剩余时间 3天4小时", "起息日 T+1", "到期一次还本付息"};
    for (int row = 0; row < titles.size(); ++row) {
        auto* cell = host->add<ResidueTimerCell>();
        // The two flags mark the first and the last row. With three titles, row 0 gets true and
        // false, row 1 false twice, and row 2 false and true.
        cell->reloadCellTitle(titles[row], row == 0, row == titles.size() - 1);
        // Rows start at 10, 45 and 80, each 35 high, so they touch without a gap.
        cell->setFrame(0, 10 + 35 * row, screenWidth(), 35);
    }
}

TEST_F(Gallery, DetailSingleRowTwoTableViewCell)
{
    auto* cell = stage("项目信息")->add<DetailSingleRowTwoTableViewCell>();
    cell->setFrame(0, 10, screenWidth(), 150);
    cell->titleLabel->setText("资金用途");
    cell->valueLabel->setText("借款企业从事精密零部件的研发与制造，因新增订单集中交付，申请借款用于采购原材料。");
}
