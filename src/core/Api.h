#pragma once

/// The service's paths, below its base URL. Some end in "?" or "/", as the service knows them.
namespace Api {

using Path = const char* const;

namespace AppStats {
inline Path getInvestCount = "/Mobile2/AppStats/getInvestCount";
inline Path iActive = "/Mobile2/AppStats/iActive?";
inline Path iGetConfig = "/Mobile2/AppStats/iGetConfig?";
inline Path iGetRMessage = "/Mobile2/AppStats/iGetRMessage";
} // namespace AppStats

namespace Appoint {
inline Path apply = "/Mobile2/Appoint/apply";
inline Path appoint_list = "/Mobile2/Appoint/appoint_list";
inline Path cancel = "/Mobile2/Appoint/cancel";
inline Path doEditAppoint = "/Mobile2/Appoint/doEditAppoint";
inline Path index = "/Mobile2/Appoint/index";
inline Path is_trigger_tips = "/Mobile2/Appoint/is_trigger_tips";
inline Path view = "/Mobile2/Appoint/view";
} // namespace Appoint

namespace Auth {
inline Path authMail = "/Mobile2/Auth/authMail";
inline Path authStatus = "/Mobile2/Auth/authStatus";
inline Path getMobileCodeRegister = "/Mobile2/Auth/getMobileCodeRegister?";
inline Path isNeedCode = "/Mobile2/Auth/isNeedCode";
inline Path login = "/Mobile2/Auth/login/";
inline Path logout = "/Mobile2/Auth/logout";
} // namespace Auth

namespace CompanySalary {
inline Path getTotal = "/Mobile2/CompanySalary/getTotal";
inline Path userBindCompanyByCode = "/Mobile2/CompanySalary/userBindCompanyByCode";
} // namespace CompanySalary

namespace FastCash {
inline Path addCashInfo = "/Mobile2/FastCash/addCashInfo";
inline Path complete = "/Mobile2/FastCash/complete";
inline Path doAddCash = "/Mobile2/FastCash/doAddCash";
inline Path FastCashList = "/Mobile2/FastCash/FastCashList";
inline Path FastCashListCount = "/Mobile2/FastCash/FastCashListCount";
inline Path settingRate = "/Mobile2/FastCash/settingRate";
} // namespace FastCash

namespace Feedback {
inline Path do_feedback = "/Mobile2/Feedback/do_feedback";
} // namespace Feedback

namespace FinancList {
inline Path getCountsByStatus = "/Mobile2/FinancList/getCountsByStatus";
inline Path getProtocolView = "/Mobile2/FinancList/getProtocolView";
inline Path ilist = "/Mobile2/FinancList/ilist";
inline Path protocolView = "/Mobile2/FinancList/protocolView";
} // namespace FinancList

namespace Index {
inline Path guaranteeIcons = "/Mobile2/Index/guaranteeIcons";
} // namespace Index

namespace Invest {
inline Path calculator = "/Mobile2/Invest/calculator?";
inline Path getGuarantor = "/Mobile2/Invest/getGuarantor?";
inline Path getMaxInvestMoney = "/Mobile2/Invest/getMaxInvestMoney?";
inline Path invest_history = "/Mobile2/Invest/invest_history?";
inline Path order_replay_plan = "/Mobile2/Invest/order_replay_plan";
inline Path pbuyCheck = "/Mobile2/Invest/pbuyCheck?";
inline Path pbuyN = "/Mobile2/Invest/pbuyN?";
inline Path pdetail = "/Mobile2/Invest/pdetail?";
inline Path plist = "/Mobile2/Invest/plist?";
inline Path prj_replay_plan = "/Mobile2/Invest/prj_replay_plan?";
inline Path prjBaseInfo = "/Mobile2/Invest/prjBaseInfo?";
inline Path toggle_remind = "/Mobile2/Invest/toggle_remind?";
} // namespace Invest

namespace MobileVersion {
inline Path checkUpdate = "/Mobile2/MobileVersion/checkUpdate";
} // namespace MobileVersion

namespace MyBonus {
inline Path getBonusRule = "/Mobile2/MyBonus/getBonusRule";
inline Path getMyBonusList = "/Mobile2/MyBonus/getMyBonusList";
} // namespace MyBonus

namespace MyTyjBonus {
inline Path getMyBonusList = "/Mobile2/MyTyjBonus/getMyBonusList";
inline Path getMyTyjBonusRecord = "/Mobile2/MyTyjBonus/getMyTyjBonusRecord";
inline Path myTyjBonus = "/Mobile2/MyTyjBonus/myTyjBonus";
inline Path ReceiveBonus = "/Mobile2/MyTyjBonus/ReceiveBonus";
} // namespace MyTyjBonus

namespace Password {
inline Path checkBank = "/Mobile2/Password/checkBank";
inline Path checkIdentity = "/Mobile2/Password/checkIdentity";
inline Path checkMobile = "/Mobile2/Password/checkMobile";
inline Path checkSQA = "/Mobile2/Password/checkSQA";
inline Path getMobileCode = "/Mobile2/Password/getMobileCode?";
inline Path getUserSqa = "/Mobile2/Password/getUserSqa";
inline Path setPassword = "/Mobile2/Password/setPassword";
} // namespace Password

namespace PayAccount {
inline Path applyCashout = "/Mobile2/PayAccount/applyCashout";
inline Path cancelCashout = "/Mobile2/PayAccount/cancelCashout";
inline Path fundRecordIndex = "/Mobile2/PayAccount/fundRecordIndex";
inline Path getBankListByKey = "/Mobile2/PayAccount/getBankListByKey";
inline Path getCashoutFee = "/Mobile2/PayAccount/getCashoutFee?";
inline Path getCashoutFundList = "/Mobile2/PayAccount/getCashoutFundList";
inline Path getMyRecordList = "/Mobile2/PayAccount/getMyRecordList";
inline Path getSftCity = "/Mobile2/PayAccount/getSftCity?";
inline Path getSftCitysById = "/Mobile2/PayAccount/getSftCitysById";
inline Path getUserCashoutDetail = "/Mobile2/PayAccount/getUserCashoutDetail";
inline Path getUserCashoutRecord = "/Mobile2/PayAccount/getUserCashoutRecord";
inline Path getUserRechargeDetail = "/Mobile2/PayAccount/getUserRechargeDetail";
inline Path getUserRechargeRecord = "/Mobile2/PayAccount/getUserRechargeRecord";
} // namespace PayAccount

namespace PayPassword {
inline Path checkIdentity = "/Mobile2/PayPassword/checkIdentity";
inline Path checkMobileCode = "/Mobile2/PayPassword/checkMobileCode";
inline Path checkPayPassword = "/Mobile2/PayPassword/checkPayPassword?";
inline Path checkSQA = "/Mobile2/PayPassword/checkSQA";
inline Path getMobileCode = "/Mobile2/PayPassword/getMobileCode";
inline Path getUserSqa = "/Mobile2/PayPassword/getUserSqa";
inline Path setPassword = "/Mobile2/PayPassword/setPassword";
} // namespace PayPassword

namespace Public {
inline Path getNews = "/Mobile2/Public/getNews";
inline Path getNewsContent = "/Mobile2/Public/getNewsContent";
inline Path helpQuestion = "/Mobile2/Public/helpQuestion";
inline Path isLogin = "/Mobile2/Public/isLogin";
inline Path monthActivityBanner = "/Mobile2/Public/monthActivityBanner?";
inline Path verify = "/Mobile2/Public/verify";
} // namespace Public

namespace Push {
inline Path delId = "/Mobile2/Push/delId";
inline Path getPushMessage = "/Mobile2/Push/getPushMessage";
inline Path saveId = "/Mobile2/Push/saveId";
} // namespace Push

namespace Shake {
inline Path getSharkBonusNum = "/Mobile2/Shake/getSharkBonusNum?";
} // namespace Shake

namespace Share {
inline Path getInvite = "/Mobile2/Share/getInvite";
inline Path getNews = "/Mobile2/Share/getNews?";
inline Path shareSharkBonus = "/Mobile2/Share/shareSharkBonus";
} // namespace Share

namespace ShareBonus {
inline Path getMobileCodeActive = "/Mobile2/ShareBonus/getMobileCodeActive";
inline Path getMobileCodeActiveNew = "/Mobile2/ShareBonus/getMobileCodeActiveNew";
inline Path loginOrRegister = "/Mobile2/ShareBonus/loginOrRegister";
inline Path register_ = "/Mobile2/ShareBonus/register";
inline Path setPassword = "/Mobile2/ShareBonus/setPassword";
inline Path setPasswordNew = "/Mobile2/ShareBonus/setPasswordNew";
} // namespace ShareBonus

namespace User {
inline Path account = "/Mobile2/User/account";
inline Path bank_list = "/Mobile2/User/bank_list";
inline Path editEmail1 = "/Mobile2/User/editEmail1";
inline Path editemail2 = "/Mobile2/User/editemail2";
inline Path editMobile1 = "/Mobile2/User/editMobile1";
inline Path editMobile2 = "/Mobile2/User/editMobile2";
inline Path editUname = "/Mobile2/User/editUname";
inline Path get_sqa_list = "/Mobile2/User/get_sqa_list";
inline Path getBBsUrl = "/Mobile2/User/getBBsUrl";
inline Path mobileAuth = "/Mobile2/User/mobileAuth";
inline Path sendCheckOldMobileCode = "/Mobile2/User/sendCheckOldMobileCode";
inline Path sendEditMobileCode = "/Mobile2/User/sendEditMobileCode";
inline Path sendMobileAuthCode = "/Mobile2/User/sendMobileAuthCode";
inline Path set_sqa = "/Mobile2/User/set_sqa";
inline Path set_sqa_check = "/Mobile2/User/set_sqa_check";
inline Path updatePayPwd = "/Mobile2/User/updatePayPwd";
inline Path updatePwd = "/Mobile2/User/updatePwd";
inline Path uploadAva = "/Mobile2/User/uploadAva";
inline Path userInfo = "/Mobile2/User/userInfo";
} // namespace User

} // namespace Api
