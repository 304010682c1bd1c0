/*
 * Fills the shared route table with functions that build screens, so that one feature can open
 * another through core/Routes.h without including its header. Filling only stores these functions;
 * a screen is constructed when its route is called, and each call makes a new one. The result is a
 * bare pointer from new that nothing here keeps, so the caller of a route has to take charge of
 * it. Because the concrete classes are named here, a changed constructor is dealt with in these
 * lambdas as long as the route's own signature stays the same.
 */
#include "AppRoutes.h"

#include "account/tab/WealthHomeController.h"
#include "appoint/AppointVC.h"
#include "companyplan/CompanyDealListVC.h"
#include "companyplan/JoinCompanyDealVC.h"
#include "core/Routes.h"
#include "core/network/FormRequestSerializer.h"
#include "core/web/NewproductWebViewController.h"
#include "detail/FinancialDetailVC.h"
#include "detail/ProductBaseVC.h"
#include "invest/InvestOperateShareView.h"
#include "market/NewFinancingViewController.h"
#include "market/ProductViewController.h"
#include "news/information/InformationCenterViewController.h"
#include "news/information/NewsInfoViewController.h"
#include "news/messages/NewsListController.h"
#include "records/investments/InvestRecordListVC.h"
#include "records/investments/InvestRecordVC.h"
#include "records/liquidation/TransferRecordVC.h"
#include "register/NewImageRegisterVC.h"
#include "register/NewRegisterVC.h"
#include "register/NewUserReadViewController.h"
#include "register/RegisterVC.h"
#include "register/recovery/ForgetPwdViewController.h"
#include "rewards/gold/FinancialGoldVC.h"
#include "rewards/packets/MyRedPacketViewController.h"
#include "rewards/trial/ExperienceGoldVC.h"
#include "settings/centre/SetAccountViewController.h"
#include "settings/invite/QRcodeViewController.h"
#include "settings/more/NewMoreHomeViewController.h"
#include "settings/paypassword/SetPayPasswordViewController.h"
#include "signin/LoginVC.h"
#include "signin/lock/ChangehandwordViewController.h"
#include "signin/lock/GestureLockManager.h"

// Has to run before the first of these routes is used, since the table does not hold the functions
// until then. A second run merely assigns the same functions again. hideInvestBar is the one entry
// that creates nothing: it points straight at a function of the invest bar's class.
void fillRoutes()
{
    // The reference matters: with a plain copy the assignments would fill a local object and be
    // lost on return.
    Routes& to = routes();

    // core
    to.discoverTab = [] {
        // webPageUrl() is evaluated when the tab is made, not while the table is being filled.
        return new NewproductWebViewController({}, webPageUrl("#/foundApp"), WebSource::discoverHome);
    };

    // signin
    to.login = [] { return new LoginVC; };
    to.patternSettings = [] { return new ChangehandwordViewController; };
    to.makeAppLock = [] { return new GestureLockManager; };

    // market
    to.homeTab = [] { return new NewFinancingViewController; };
    to.projectListTab = [] { return new ProductViewController; };

    // detail
    to.productDetail = [](const QString& id, const QString& title) { return new ProductBaseVC(id, title); };
    // Needs the id alone, whereas productDetail also takes a title from its caller.
    to.classicDetail = [](const QString& id) { return new FinancialDetailVC(id); };

    // invest
    to.hideInvestBar = &InvestOperateShareView::hiddenOperateShareView;

    // account
    to.accountTab = [] { return new WealthHomeController; };

    // records
    to.investSummary = [] { return new InvestRecordVC; };
    to.investRecordList = [] { return new InvestRecordListVC; };
    to.liquidation = [] { return new TransferRecordVC; };

    // rewards
    to.trialMoney = [](bool isFromRegistration) { return new ExperienceGoldVC(isFromRegistration); };
    to.redPackets = [] { return new MyRedPacketViewController; };
    to.financialGold = [] { return new FinancialGoldVC; };

    // register
    to.registration = [](bool isFromLogin) { return new RegisterVC(isFromLogin); };
    // The arguments reach the constructor unchanged and in this order; slideCheck passes on the
    // same first two.
    to.phoneRegistration = [](const QString& mobile, int status, bool isNeedCode) {
        return new NewRegisterVC(mobile, status, isNeedCode);
    };
    to.forgottenPassword = [] { return new ForgetPwdViewController; };
    to.slideCheck = [](const QString& mobile, int status) { return new NewImageRegisterVC(mobile, status); };
    to.newcomerPage = [] { return new NewUserReadViewController; };

    // settings
    to.personalCentre = [] { return new SetAccountViewController; };
    to.inviteFriends = [] { return new QRcodeViewController; };
    to.morePage = [] { return new NewMoreHomeViewController; };
    to.setPayPassword = [](bool isFirstSet) { return new SetPayPasswordViewController(isFirstSet); };

    // appoint
    to.appointments = [] { return new AppointVC; };

    // news
    to.messageCentre = [] { return new NewsListController; };
    to.informationCentre = [] { return new InformationCenterViewController; };
    to.article = [](const QString& id, bool isFromPush) { return new NewsInfoViewController(id, isFromPush); };

    // companyplan
    to.companyPlanJoin = [] { return new JoinCompanyDealVC; };
    to.companyPlanProjects = [] { return new CompanyDealListVC; };
}
