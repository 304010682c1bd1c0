/*
 * Runs the login screen, with one LoginView at a time under two tabs. The form reports through its
 * delegate methods, which send requests or push other screens, and answers are told apart by
 * busineCode. A phone number is first looked up, and its status leads to a password prompt, a
 * slide check or registration. A successful login stores the session, closes the screen and posts
 * notifications. The flow recorded in BusinessTypeManager is shared state: it says what to resume,
 * and is cleared when the user backs out of a resumable one.
 */
#include "signin/LoginVC.h"

#include "core/AppDelegate.h"
#include "core/BusinessTypeManager.h"
#include "core/Keys.h"
#include "core/Routes.h"
#include "core/network/PassCipher.h"
#include "platform/Notifications.h"
#include "signin/Session.h"

namespace {

using Kind = LoginView::Kind;

constexpr qreal margin = 28;

BusinessTypeManager& flows()
{
    return BusinessTypeManager::sharedBusinessManager();
}

/// The notification that resumes the recorded flow after a login; empty when it has none.
QString resumeNotice()
{
    static const QMap<QString, QString> notices{{Flow::fromShouYe, Notices::loginPushDetail},
                                                {Flow::productListToDetail, Notices::productListToDetail},
                                                {Flow::homeCardToDetail, Notices::homeCardToDetail}};
    // A flow outside the map gives an empty string, which callers take as nothing to resume.
    return notices.value(flows().fetchCurrentType());
}

} // namespace

void LoginVC::viewDidLoad()
{
    BaseVC::viewDidLoad();
    setNavigationBarHidden(true);
    view()->setBackgroundColor(Qt::white);

    m_page = view()->add<ScrollView>();
    m_page->pin().fill();
    m_page->onTap = [] { appWindow()->endEditing(); };
    addTabs(addHeader());

    // The button belongs to view() and not to m_page, so it stays in place while the page scrolls,
    // and lies above it.
    Button* close = Button::withImage("login_close", "关闭");
    view()->addSubview(close);
    close->pin().size(44, 44).left(8).top(NavigationBar::statusHeight);
    close->onTap = [this] { backClicked(); };

    const QString last = env().keychain->login().account;
    // The last account fills the form in either case. A stored "shop_01" is no mobile number and
    // opens the account tab; with nothing stored the phone tab opens empty.
    showForm(last.isEmpty() || LoginView::isMobile(last) ? Kind::PhoneFirst : Kind::Account, last);
}

void LoginVC::viewWillAppear(bool animated)
{
    BaseVC::viewWillAppear(animated);
    // False at the first appearance and true at later ones, which happen after something has
    // covered this screen.
    const bool isBack = std::exchange(m_hasAppeared, true);
    if (flows().fetchCurrentType() != Flow::fromRechargeToLogin)
        return;
    // Cleared in both cases, so the value is acted on once at most.
    flows().injectCurrentType({});
    // Only a value from a screen above this one means that a registration has ended; any other is left over.
    if (isBack)
        dismiss(false);
}

void LoginVC::backClicked()
{
    // A later login must not resume what the user has given up.
    if (!resumeNotice().isEmpty())
        flows().injectCurrentType({});
    dismiss();
}

// Screens lower than 568 get smaller, fixed measures. On one 667 high the logo starts at about 80,
// which is 667 × 0.12. The greeting is returned as the anchor for the tabs.
View* LoginVC::addHeader()
{
    const bool isShort = screenHeight() < 568;
    const qreal logoSize = isShort ? 48 : 68;
    auto* logo = m_page->add<ImageView>("app_logo", ContentMode::AspectFit);
    logo->pin().size(logoSize, logoSize).centerX().top(isShort ? 38 : screenHeight() * 0.12);
    auto* greeting = m_page->add<Label>("欢迎来到 Corvenna", boldFont(isShort ? 18 : 21), Colors::grey33);
    greeting->pin().centerX().below(logo, isShort ? 10 : 16);
    return greeting;
}

void LoginVC::addTabs(View* header)
{
    for (const Kind kind : {Kind::PhoneFirst, Kind::Account}) {
        const bool isPhone = kind == Kind::PhoneFirst;
        auto* tab = m_tabs[kind] = m_page->add<Button>(isPhone ? "手机号登录" : "账号登录", 16, Colors::grey99);
        tab->setTitleColor(Colors::orange, Button::Selected);
        // Centres 128 apart with a width of 120 leave a gap of 8 between the tabs.
        tab->pin().size(120, 38).centerX(isPhone ? -64 : 64).below(header, screenHeight() < 568 ? 14 : 32);
        // m_form is still null while the tabs are built; it is read at a tap, after viewDidLoad
        // has called showForm. Typed text moves to the account tab as it is, but to the phone tab
        // only if it is a mobile number.
        tab->onTap = [this, kind] {
            if (const QString typed = m_form->account(); kind != m_form->kind())
                showForm(kind, kind == Kind::Account || LoginView::isMobile(typed) ? typed : QString());
        };
    }
    m_tabMark = m_page->add(Colors::orange);
    m_tabMark->setCornerRadius(1.5);
    // Both tabs have the same vertical place, so either would do here; showForm sets the
    // horizontal one.
    m_tabMark->pin().size(24, 3).below(m_tabs.first());
}

void LoginVC::showForm(Kind kind, const QString& account)
{
    for (Button* tab : std::as_const(m_tabs))
        tab->setSelected(tab == m_tabs.value(kind));
    m_tabMark->pin().centerXOn(m_tabs.value(kind));

    // The new form is in place and marks the end of the page before the old one is removed, so the
    // page is never without a form. On the first call there is no old one.
    LoginView* old = std::exchange(m_form, m_page->add<LoginView>(kind, account));
    m_form->delegate = this;
    m_form->pin().fillX(margin).below(m_tabMark, 14);
    m_page->setContentEnd(m_form, 12);
    if (old)
        old->remove();
}

void LoginVC::loginViewDidEnterMobile(const QString& mobile)
{
    send(Api::ShareBonus::loginOrRegister, {{"mobile", mobile}}, {});
}

void LoginVC::loginViewDidLogin(const Keychain::Login& login, const QString& vcode)
{
    Params params{{"account", login.account}, {"password", PassCipher::encrypt(login.password)}};
    // The key is left out altogether when no code was entered.
    if (!vcode.isEmpty())
        params["vcode"] = vcode;
    // The parameters hold the password encrypted, while didLogIn needs the login as typed, so it
    // is kept here until the answer.
    m_login = login;
    send(Api::Auth::login, params, "登录中...");
}

void LoginVC::loginViewDidForgetPasswd()
{
    push(routes().forgottenPassword());
}

void LoginVC::clickRegistButton()
{
    push(routes().registration(true));
}

void LoginVC::send(const QString& path, const Params& params, const QString& progressText)
{
    // A repeated tap while the same path is under way sends nothing.
    if (!bussineDataService::isUnderWay(path, this))
        bussineDataService::sharedDataService().startHttpRequest(params, path, true, progressText, true, this);
}

void LoginVC::requestDidFinished(const Answer& answer)
{
    if (answer.busineCode == Api::Auth::login) {
        didLogIn(answer);
    } else if (answer.busineCode == Api::ShareBonus::loginOrRegister) {
        mobileStatusArrived(answer);
    } else {
        // Reached by the answer to isNeedCode, the one other request started here. The flag is set
        // before the form updates its rows.
        AppDelegate::shared().isNeedVerification = fromJson<LoginJudgeVertifyCodeMessage>(answer.backData).data == "1";
        m_form->updateRows();
    }
}

void LoginVC::requestFailed(const Answer& answer)
{
    // The user did not ask for this check, so its failure shows no message.
    if (answer.busineCode == Api::Auth::isNeedCode)
        return m_form->updateRows();
    showMessageOf(answer);
    // A login that the service answered with a refusal may now call for a code, so that is asked
    // next. Without a received answer there is no reason to ask.
    if (answer.busineCode == Api::Auth::login && answer.wasReceived)
        bussineDataService::sharedDataService().startHttpRequest({}, Api::Auth::isNeedCode, false, {}, true, this);
}

void LoginVC::mobileStatusArrived(const Answer& answer)
{
    const auto mobile = fromJson<MobileStatusModel>(answer.backData);
    const int status = int(mobile.status.integer());
    // Taken from the request and not from the form, whose text may have been edited since.
    const QString number = answer.params["mobile"];
    // Any other status means that the number can log in by password, on the same form. For the
    // remaining two, is_slide without is_vcode leads to the slide check; with both set,
    // registration opens and is told about the code.
    if (status != MobileStatusModel::NoPassword && status != MobileStatusModel::Unknown)
        m_form->askForPassword();
    else if (mobile.is_slide.boolean() && !mobile.is_vcode.boolean())
        presentInStack(routes().slideCheck(number, status));
    else
        push(routes().phoneRegistration(number, status, mobile.is_vcode.boolean()));
}

void LoginVC::didLogIn(const Answer& answer)
{
    // The exchange empties m_login, so the typed password does not stay in this object after it
    // has been stored.
    Session::storePasswordLogin(std::exchange(m_login, {}), fromJson<LoginModel>(answer.backData));
    if (flows().fetchCurrentType() == Flow::outlogin)
        flows().injectCurrentType({});
    // Read before the screen closes and the notifications go out, so nothing they set off can
    // change which flow is resumed.
    const QString resume = resumeNotice();

    dismiss();
    // The order is fixed: listeners hear that the login is gone, then the resumed flow, then the
    // gesture notice. For Flow::homeCardToDetail that makes loginDismissed, homeCardToDetail,
    // showGesture; without a flow the middle one is skipped.
    Notifications::post(Notices::loginDismissed);
    if (!resume.isEmpty())
        Notifications::post(resume);
    Notifications::post(Notices::showGesture);
}
