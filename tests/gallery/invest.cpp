#include "gallery/Gallery.h"

#include "settings/paypassword/SetPayPasswordViewController.h"
#include "support/Investing.h"

using namespace sandbox;

namespace {

template <class Data>
void showSheet(const Data& data, const QString& digits)
{
    struct Screen : BaseVC {
        PaySheetHost paySheet;
    };
    signIn();
    open(new Screen)->paySheet.show(data, {});
    settle();
    enterPayPassword(digits);
}

void invest(const Offers& offers)
{
    world().offers = offers;
    stageInvestBar();
    askToInvest("5000");
    enterPayPassword();
}

} // namespace

TEST_F(Gallery, InvestOperateShareView)
{
    stageInvestBar(rewardRateProjectId);
}

TEST_F(Gallery, InvestOperateShareView_editing)
{
    stageInvestBar(preSaleProjectId);
    enterInvestAmount("");
}

TEST_F(Gallery, InvestOperateShareView_countdown)
{
    stageInvestBar("2012");
}

TEST_F(Gallery, InvestOperateShareView_closed)
{
    stageInvestBar(soldOutPreSaleProjectId);
}

TEST_F(Gallery, InvestOperateShareView_lowBalance)
{
    signIn(lowBalanceMobile);
    stageInvestBar();
}

TEST_F(Gallery, PayBanViewNew_invest)
{
    stageInvestBar();
    askToInvest("5000");
    enterPayPassword("123");
}

TEST_F(Gallery, PayBanViewNew_preSale)
{
    signIn(companyMemberMobile);
    stageInvestBar(preSaleProjectId);
    askToInvest("20000");
}

TEST_F(Gallery, PayBanViewNew_appointment)
{
    showSheet(PayBanViewAppointDataManager{"8%以上", "30天", "5000元"}, demoPayPassword);
}

TEST_F(Gallery, PayBanViewNew_withdrawal)
{
    showSheet(PayBanViewDepositDataManager{"1000", "998.00", "2.00", "0.00"}, "12");
}

TEST_F(Gallery, PayBanViewNew_liquidation)
{
    showSheet(PayBanViewRealizationDataManager{"债权变现0413号", "到期还本付息", "5000.00元", "9.50%", "借款协议"}, {});
}

TEST_F(Gallery, ChooseRewardVC)
{
    stageInvestBar();
    askToInvest("5000");
    tap("使用红包");
}

TEST_F(Gallery, ConvenientInvestView)
{
    stageQuickInvest(rewardRateProjectId);
}

TEST_F(Gallery, InvestSuccessVC)
{
    invest({});
    tap("关闭");
    tap("忍痛放弃");
}

TEST_F(Gallery, RedPacketView)
{
    invest({});
}

TEST_F(Gallery, RedPacketView_leaving)
{
    invest({});
    tap("关闭");
}

TEST_F(Gallery, RedPacketShareViewController)
{
    invest({});
    tap("摇一摇");
}

TEST_F(Gallery, RedPacketShareViewController_leaving)
{
    invest({});
    tap("摇一摇");
    tap("返回");
}

TEST_F(Gallery, ShareGiftView)
{
    invest({.shake = false, .gift = true});
}

TEST_F(Gallery, SetPayPasswordViewController)
{
    open(new SetPayPasswordViewController(true));
    typeKeys("123");
}

TEST_F(Gallery, SetPayPasswordAgainViewController)
{
    open(new SetPayPasswordViewController(true));
    typeKeys("123456");
    tap("确定");
    typeKeys("123456");
}
