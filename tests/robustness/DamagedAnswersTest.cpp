/*
 * Lists the walks through the app on which damaged answers are tried, and runs one test for each.
 * A walk has a name, the steps that lead up to a point, the steps taken from there and, where it
 * matters, the user. Small factories turn screens, routes, forms and requests into steps, and
 * walks() puts them together. Since the list is built when the tests are registered, before any of
 * them runs, whatever depends on the running app or the sandbox's world has to be looked up inside
 * a step. The sweep then gets one walk at a time.
 */
#include "account/history/ExtractMoneyListVC.h"
#include "account/history/FundRecordViewController.h"
#include "account/history/IncomeViewController.h"
#include "account/history/RechargeListViewController.h"
#include "account/withdrawal/BankListViewController.h"
#include "core/AppDelegate.h"
#include "core/AppDelegateRequestManager.h"
#include "core/LoginGate.h"
#include "core/Routes.h"
#include "market/NewFinancingVC.h"
#include "platform/WebView.h"
#include "records/repayment/RefundListViewController.h"
#include "rewards/gold/FinancialGoldVC.h"
#include "robustness/Sweep.h"
#include "settings/centre/SetAccountViewController.h"
#include "settings/identity/ChangeNameViewController.h"
#include "settings/identity/VerifyEmailController.h"
#include "settings/identity/VerifyMobileController.h"
#include "settings/identity/VerifyNewEmailController.h"
#include "settings/more/AdviceFeedbackViewController.h"
#include "settings/more/CommonProblemViewController.h"
#include "settings/paypassword/ForgetPayPwdViewController.h"
#include "settings/paypassword/ResetPayPwdByOldViewController.h"
#include "settings/paypassword/SetPayPasswordViewController.h"
#include "settings/security/CodeManageListViewController.h"
#include "settings/security/ModifyPwdController.h"
#include "settings/security/SafequestionViewController.h"
#include "support/AccountSteps.h"
#include "support/AppointmentSteps.h"
#include "support/EntrySteps.h"
#include "support/Investing.h"
#include "support/RecordSteps.h"
#include "support/RegistrationSteps.h"
#include "support/SettingsSteps.h"

using namespace sandbox;

namespace {

using Fields = QList<std::pair<QString, QString>>;

const QString visitor;
// These stand for the codes that the sandbox has issued last.
const QString smsCode = "{sms}";
const QString captcha = "{captcha}";
const QString password = "secret12";

// The arguments are copied into the closure and the screen is made when the step runs, so a
// repeated step gets a new screen each time.
template <class Screen, class... Arguments>
Step show(Arguments... arguments)
{
    return [=] { open(new Screen(arguments...)); };
}

// Takes a pointer to a member function of Routes. Both routes() and the route are called as the
// step runs, not while the walks are being listed.
template <class Route, class... Arguments>
Step go(Route Routes::*route, Arguments... arguments)
{
    return [=] { pushScreen((routes().*route)(arguments...)); };
}

/// Fills the fields at once, which is much quicker than typing, and taps the button.
Step submit(const Fields& fields, const char* button)
{
    return [=] {
        for (const auto& [name, text] : fields) {
            // Null when no text input of that name is found. Such a field, like one that already
            // holds text, goes through the ordinary typing below.
            auto* field = dynamic_cast<TextInput*>(findView(name));
            // Placeholders are replaced only now, because the code is issued by an earlier step of
            // the same walk. A step that enters a code must therefore follow the one that requests
            // it.
            const QString value = text == smsCode ? world().lastSmsCode : text == captcha ? world().lastCaptcha : text;
            if (field && field->text().isEmpty()) {
                tap(field);
                // All but the last character are set at once and the last is typed, so the field
                // still sees a real key press: "secret12" is set as "secret1" and then gets its
                // "2". The value needs at least one character.
                field->setText(value.chopped(1));
                // Puts the cursor behind the text, or the last character could land in the wrong
                // place.
                pressKey(Qt::Key_End);
                typeKeys(value.right(1));
            } else {
                type(name, value);
            }
        }
        tap(button);
    };
}

/// For what only the sandbox needs, which the later walks don't ask.
Step once(Step step)
{
    // The step came in by value, so the flag marks this copy and leaves the caller's own step as
    // it was.
    step.isForFirstWalk = true;
    return step;
}

// The keys go to whatever has the focus, which suits the pay password and the calculator, where no
// field is named.
Step keys(const QString& text)
{
    return [=] { typeKeys(text); };
}

// A damaged list may come out without rows. The step then does nothing, as there is no card to
// tap.
Step firstCard(const char* control)
{
    return [=] {
        if (onScreen<TableView>() && !cardsOnScreen<TableCell>().isEmpty())
            tap(onFirstCard(control));
    };
}

/// Pulls the list in view past its end, for the next page.
void more()
{
    if (auto* list = onScreen<TableView>()) {
        // Jumps to the end first, so that a short turn of the wheel is enough to go past it
        // however long the list is.
        list->setContentOffset(list->offsetRange().bottomLeft());
        wheel(list, 10);
    }
}

void login()
{
    presentLogin();
}

/// Has the app send one of its own requests.
Step ask(void (AppDelegateRequestManager::*request)())
{
    // The manager is fetched when the step runs. Only requests without arguments fit this
    // signature, which is why the installation report has a function of its own.
    return [=] { (AppDelegateRequestManager::shareAppRequestManager().*request)(); };
}

void reportInstallation()
{
    AppDelegateRequestManager::shareAppRequestManager().getAppSourceAndAction("active");
}

void deletePushId()
{
    // Needs the personal centre on top, so its walk opens that screen just before this step.
    topScreen<SetAccountViewController>()->requestDeletePushId();
}

void shareRedPacket()
{
    // Hands the page an address as if a link in it had been followed. Without a web page on
    // screen, as when an answer was damaged, nothing happens.
    if (auto* page = onScreen<WebView>())
        page->shouldStartLoad(QUrl(world().webUrl + "/toShare"));
}

void offerUpdate()
{
    // Changes the sandbox's offer, not the app, so it must come before the step that asks for
    // updates.
    world().offers.newVersion = "3.0.0";
}

void bindPushChannel()
{
    AppDelegate::shared().bingchannel();
}

void giveQuestion()
{
    // The question and the answer must match what the walks pick and type, namely 您的出生地是？ and 杭州.
    world().demoUser().securityQuestion = "您的出生地是？";
    world().demoUser().securityAnswer = "杭州";
}

void appoint()
{
    // Puts the appointment straight into the world, so that the walks which cancel or change one
    // have something to work on without filling in the form.
    appointments().add(world().demoUser());
}

void publishLoan()
{
    // Goes through the app's own screens, unlike the other preparations. It ends on the account
    // page, so walks that use it open the liquidation screen again afterwards.
    pushScreen(routes().liquidation());
    tap("可变现");
    tap(onFirstCard("立即变现"));
    prepareLiquidation();
    tap("确定");
    tap("查看账户");
}

void choosePhoto()
{
    AppTest& test = AppTest::current();
    test.outsideLog.photoToChoose = test.folder.filePath("photo.png");
    // The picture is made on the spot from a shrunken screenshot and must be on disk before the
    // album is opened below. The wait at the end stops when the notice has gone or when a request
    // hangs, since an answer held back would keep the notice on screen.
    screenshot().scaled(8, 8).save(test.outsideLog.photoToChoose);
    tap("更换头像");
    tap("从手机相册选择");
    // The photo is packed on another thread.
    EXPECT_TRUE(eventually([] { return !sees("正在上传图片") || service().hangingCount() > 0; }));
}

// Joins a fixed beginning to steps made by a function. A list in bare braces can't be an operand,
// so callers write std::vector{...} around single steps.
std::vector<Step> operator+(std::vector<Step> first, const std::vector<Step>& second)
{
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

// Leads through the captcha and the SMS code to the point where the account's own proof is asked
// for. The mobile decides what follows: the walks go on to a new password, the real name, the
// security question or the bank card.
std::vector<Step> proveMobile(const QString& mobile)
{
    return {go(&Routes::forgottenPassword), submit({{"请输入手机号", mobile}, {"请输入验证码", captcha}}, "免费获取"),
            "确定", submit({{"请输入动态码", smsCode}}, "确定")};
}

// Tapping the first button and confirming has the code issued, and only then can the last step
// fill it in. The button that ends the form differs between pages, hence the parameter.
std::vector<Step> sendCode(const char* button)
{
    return {"免费获取动态码", "确定", submit({{"请输入动态码", smsCode}}, button)};
}

// Each entry holds the name, the steps that lead up, the steps taken from there and, optionally,
// the user. Where to split matters: "WithdrawalForm" submits 1500 in its second list, while
// "Withdrawal" has the same step in its first and goes on to the pay password. A change to such a
// path has to be made in both entries. Steps that prepare the demo user, such as giveQuestion,
// belong in walks that name no other user.
std::vector<Walk> walks()
{
    // Steps shared by several walks are built once here and copied into the lists. They hold no
    // state of a run, so the copies don't affect each other.
    const Step product = go(&Routes::productDetail, openProjectId, QString());
    const Step classic = go(&Routes::classicDetail, rewardRateProjectId);
    const Step account = go(&Routes::accountTab);
    const Step liquidation = go(&Routes::liquidation);
    const Step zone = go(&Routes::appointments);
    const Step companyProjects = go(&Routes::companyPlanProjects);
    const Step pay = keys(demoPayPassword);
    const Step amount = [] { submitAmount("1500"); };
    const Step newPassword = submit({{"登录密码(6-16位)", password}, {"确认登录密码", password}}, "确定");
    // Serves both the recovery of the login password and the reset of the pay password, which ask
    // for the same two fields.
    const Step identity = submit({{"姓名", "林晓舟"}, {"二代身份证号码", "110101199003070011"}}, "下一步");
    // The same answer that giveQuestion stores, so the two must change together.
    const Step answer = submit({{"答案", "杭州"}}, "下一步");
    // Starts on the open registration page. The mobile comes first, then the captcha, the
    // confirmation, and last the SMS code together with the password. A new and an already known
    // mobile go through the same steps.
    const auto twoSteps = [](const QString& mobile) -> std::vector<Step> {
        return {submit({{"请输入手机号", mobile}}, "下一步"), submit({{"请输入验证码", captcha}}, "免费获取动态码"),
                "确定", submit({{"请输入动态码", smsCode}, {"6位以上", password}}, "完成")};
    };
    // The login and the pay password use the same form, so only the old and the new value differ.
    // The new one is entered twice, as the form wants it confirmed.
    const auto changePassword = [](const QString& old, const QString& next) {
        return submit({{"当前密码", old}, {"新密码", next}, {"确认新密码", next}}, "确认");
    };

    // Order within a list matters. "FundedLoans" publishes the loan, then moves the clock on by
    // ten minutes, and opens the liquidation screen last, so that it shows the result.
    // "BindMobile" and "ChangeEmail" set up the user without once(), because the walk itself
    // changes that mobile or email and a later round has to start from the same state. In
    // "BindMobile" the number is cleared before the screen opens.
    return {
        // core, signin
        {"Advert", {}, {ask(&AppDelegateRequestManager::sendGetADlaunch)}},
        {"Update", {once(offerUpdate)}, {ask(&AppDelegateRequestManager::userDoUpdateVerRequest)}},
        {"Reports", {}, {reportInstallation}, visitor},
        {"PushBinding", {}, {bindPushChannel}},
        {"UnreadCounts", {go(&Routes::accountTab)}, {ask(&AppDelegateRequestManager::uploadNotification)}},
        {"PushChannel", {bindPushChannel, go(&Routes::personalCentre)}, {deletePushId}},
        {"SilentLogin", {}, {ask(&AppDelegateRequestManager::sendLoginRequestMessage)}},
        {"Login",
         {},
         {login, "账号登录", submit({{"手机号/用户名/邮箱", demoMobile}, {"请输入登录密码", demoPassword}}, "登录")},
         visitor},
        {"LoginByMobile", {login, "手机号登录"}, {submit({{"请输入手机号码", demoMobile}}, "下一步")}, visitor},
        {"LogOut", {go(&Routes::personalCentre), "设置"}, {"退出"}},

        // register
        {"Registration", {}, std::vector{go(&Routes::registration, true)} + twoSteps(newMobile), visitor},
        {"RegistrationOfAKnownMobile", {go(&Routes::registration, true)}, twoSteps(noPasswordMobile), visitor},
        {"PhoneRegistration",
         {login, "手机号登录", submit({{"请输入手机号", newMobile}}, "下一步"), "发送动态码"},
         {[] { slideKnob(); }, submit({{"短信动态码", smsCode}, {"6位以上", password}}, "注册")},
         visitor},
        {"PhoneRegistrationOfAKnownMobile",
         {login, "手机号登录"},
         {submit({{"请输入手机号", noPasswordMobile}}, "下一步"), submit({{"6位以上", password}}, "注册")},
         visitor},
        {"Recovery", {}, proveMobile(unverifiedMobile) + std::vector{newPassword}, visitor},
        {"RecoveryByName", proveMobile(demoMobile), {"实名信息校验", identity}, visitor},
        {"RecoveryByQuestion", proveMobile(questionOnlyMobile), {"安保问题校验", answer}, visitor},
        {"RecoveryByCard",
         proveMobile(cardOnlyMobile),
         {"绑定银行卡信息校验",
          submit({{"银行卡号", "6222020100008011"}, {"持卡人证件号码", "11010119880808002X"}}, "下一步")},
         visitor},

        // market, detail
        {"Home", {}, {go(&Routes::homeTab)}},
        {"ProjectList", {}, {go(&Routes::projectListTab), more}},
        {"OlderProjectList", {}, {show<NewFinancingVC>()}},
        {"Product", {}, {product}},
        {"FloatingProduct", {}, {go(&Routes::productDetail, floatingRewardProjectId, QString()), "收益率说明"}},
        {"ProductPages", {product}, {"详情", "公示材料", "回款计划"}},
        {"ProductBids", {product, "详情"}, {"投资记录", more}},
        {"ClassicDetail", {}, {classic}},
        {"ClassicInformation", {classic}, {"项目信息"}},
        {"ClassicGuarantee", {classic}, {"安全保障", "资金安全"}},
        {"ClassicPlan", {classic}, {"还款计划"}},
        {"ClassicBids", {classic}, {"投资记录"}},
        {"Calculator", {classic, "收益计算器", keys("10000")}, {"计算"}},

        // invest
        {"InvestCheck", {product}, {"立即投资", "使用红包"}},
        {"Investment", {product, "立即投资"}, {pay}},
        {"Shake", {product, "立即投资", pay}, {"摇一摇", shareRedPacket}},
        {"Reminder", {go(&Routes::productDetail, countdownProjectId, QString()), "开标提醒"}, {"提前5分钟"}},

        // account
        {"Account", {}, {account}},
        {"Recharge", {account}, {"充值"}},
        {"WithdrawalForm", {account}, {"提现", amount}},
        {"Withdrawal", {account, "提现", amount}, {pay}},
        {"Branches", {account, "提现"}, {"开户行", "浙江省", "杭州"}},
        {"Banks", {}, {show<BankListViewController>()}},
        {"Withdrawals", {}, {show<ExtractMoneyListVC>(), "待处理", "取消", "确定"}},
        {"Recharges", {}, {show<RechargeListViewController>(), "成功"}},
        {"FundFlows", {}, {show<IncomeViewController>(), more}},
        {"FundIndex", {}, {show<FundRecordViewController>()}},

        // records
        {"InvestSummary", {}, {go(&Routes::investSummary)}},
        {"InvestRecords", {}, {go(&Routes::investRecordList), more}},
        {"RepaymentPlan", {}, {[] {
             // The id is taken from the world as the step runs. The project must exist and have at
             // least one bid, of which the last is shown.
             open(new RefundListViewController(world().bidsOn(*world().findProject(repayingProjectId)).last()->id));
         }}},
        {"Liquidation", {}, {liquidation, "可变现"}},
        {"Contract", {liquidation, "可变现"}, {firstCard("查看合同")}},
        {"LoanForm", {liquidation, "可变现"}, {firstCard("立即变现"), submit({{"变现利率", "8"}}, "确定")}},
        {"Loan", {liquidation, "可变现", firstCard("立即变现"), "确定", "提交借款申请"}, {pay, "确定"}},
        {"RunningLoans", {once(publishLoan), liquidation}, {"变现中", "取消变现"}},
        {"FundedLoans", {once(publishLoan), once([] { advance(10min); }), liquidation}, {"已变现"}},

        // rewards
        {"TrialMoney", {}, {go(&Routes::trialMoney, false), "使用记录"}},
        {"TrialEarnings", {go(&Routes::trialMoney, false)}, {"立即提取到账户"}},
        {"RedPackets", {}, {go(&Routes::redPackets), "查看"}},
        {"GoldEarnings", {}, {show<FinancialGoldVC>(), "我的理财金(元):"}},
        {"GoldInvestments", {show<FinancialGoldVC>()}, {"投资记录(元):"}},

        // settings
        {"PersonalCentre", {}, {go(&Routes::personalCentre), "安全等级:"}},
        {"Avatar", {go(&Routes::personalCentre)}, {choosePhoto}},
        {"Passwords", {}, {show<CodeManageListViewController>(), "支付密码"}},
        {"LoginPassword", {show<ModifyPwdController>(true)}, {changePassword(demoPassword, password)}},
        {"PayPassword", {show<ModifyPwdController>(false)}, {changePassword(demoPayPassword, "246801")}},
        {"FirstPayPassword",
         {go(&Routes::setPayPassword, false), keys("246801"), "确定", keys("246801")},
         {"确定"},
         noPayPasswordMobile},
        {"PayPasswordByOld",
         {show<ResetPayPwdByOldViewController>()},
         {submit({{"旧支付密码", demoPayPassword}, {"输入6位数新密码", "246801"}, {"确认支付密码", "246801"}},
                 "确认")}},
        {"PayPasswordByName",
         {show<ForgetPayPwdViewController>(PayPasswordRoute::identity)},
         sendCode("下一步") + std::vector{identity}},
        {"PayPasswordByQuestion",
         {once(giveQuestion), show<ForgetPayPwdViewController>(PayPasswordRoute::question), "免费获取动态码", "确定"},
         {submit({{"请输入动态码", smsCode}}, "下一步"), answer}},
        {"NewQuestion",
         {show<SafequestionViewController>("0")},
         {"选择问题", "您的出生地是？", submit({{"问题答案", "杭州"}}, "保存")}},
        {"OldQuestion",
         {once(giveQuestion), show<SafequestionViewController>("1"), "选择原安全保护问题", "您的出生地是？"},
         {submit({{"问题答案", "杭州"}}, "下一步")}},
        {"ChangeMobile",
         {show<VerifyMobileController>(VerifyMobileController::Step::OldNumber)},
         {submit({{"当前手机号码", demoMobile}}, "免费获取动态码"), "确定",
          submit({{"请输入动态码", smsCode}}, "下一步"), submit({{"新的手机号码", newMobile}}, "免费获取动态码"),
          "确定", submit({{"请输入动态码", smsCode}}, "提交")}},
        {"BindMobile",
         {[] { world().demoUser().mobile.clear(); }, show<VerifyMobileController>(VerifyMobileController::Step::Bind)},
         {submit({{"手机号码", newMobile}}, "免费获取动态码"), "确定", submit({{"请输入动态码", smsCode}}, "提交")}},
        {"BindEmail",
         {show<VerifyNewEmailController>("邮箱认证")},
         {submit({{"请输入电子邮箱", "xu@mail.example"}}, "提交")},
         lowBalanceMobile},
        {"ChangeEmail",
         {[] { world().demoUser().email = "a@mail.example"; }, show<VerifyEmailController>()},
         {submit({{"当前邮箱", "a@mail.example"}, {"登录密码", demoPassword}}, "下一步"),
          submit({{"请输入电子邮箱", "b@mail.example"}}, "提交")}},
        {"UserName", {show<ChangeNameViewController>()}, {submit({{"用户名", "xiaozhou"}}, "保存")}},
        {"Invitation", {}, {go(&Routes::inviteFriends), "分享到社交媒体", "微信好友"}},
        {"Forum", {go(&Routes::morePage)}, {"bbs交流"}},
        {"Help", {}, {show<CommonProblemViewController>(), "注册收费吗"}},
        {"Feedback",
         {show<AdviceFeedbackViewController>()},
         {submit({{"手机号码", demoMobile}, {"留言", "很好用"}}, "提交")}},

        // appoint, news, companyplan
        {"Appointments", {once(appoint)}, {zone, "取消预约", "确认取消"}},
        {"AppointmentDetail", {once(appoint), zone}, {"等待匹配", "修改"}},
        {"NewAppointment", {zone, "申请预约", [] { fillAppointmentForm(); }, "立即申请"}, {pay, "确认"}},
        {"ChangedAppointment", {once(appoint), zone, "等待匹配", "修改", "修改"}, {pay, "确认"}},
        {"Messages", {}, {go(&Routes::messageCentre), "您关注的项目"}},
        {"Information", {}, {go(&Routes::informationCentre), "媒体报道"}},
        {"Article", {go(&Routes::informationCentre)}, {"关于节假日", "分享给好友"}},
        {"CompanyJoin", {}, {go(&Routes::companyPlanJoin), submit({{"请输入企业代码", companyCode}}, "立即加入")}},
        {"CompanyProjects", {}, {companyProjects}, companyMemberMobile},
        {"CompanyReminder", {companyProjects, "开标提醒"}, {"提前3分钟"}, companyMemberMobile},
        {"QuickInvest", {companyProjects}, {"立即投资", [] { askToInvest("500"); }}, companyMemberMobile},
    };
}

// Joins the app fixture with the walk as parameter, so every walk runs as a test of its own with a
// fresh fixture.
class DamagedAnswers : public AppTest, public testing::WithParamInterface<Walk> { };

} // namespace

// The test library finds this overload through the type of its argument, so it stands outside the
// unnamed namespace. Failures then show the walk's name and not its bytes.
void PrintTo(const Walk& walk, std::ostream* out)
{
    *out << walk.name;
}

TEST_P(DamagedAnswers, DoNoHarm)
{
    sweep(GetParam());
}

// The names become part of the test names, so they must be unique and made of letters, digits or
// underscores. "Login" runs as Sweep/DamagedAnswers.DoNoHarm/Login, which can be given to
// --gtest_filter to run that walk alone.
INSTANTIATE_TEST_SUITE_P(Sweep, DamagedAnswers, testing::ValuesIn(walks()),
                         [](const auto& walk) { return walk.param.name; });
