#include "core/AppDelegate.h"

#include "core/AnalyticsManager.h"
#include "core/AppDelegateRequestManager.h"
#include "core/AppLock.h"
#include "core/HomeTabBarController.h"
#include "core/Keys.h"
#include "core/LoginGate.h"
#include "core/NumberOfNotificationsManager.h"
#include "core/Routes.h"
#include "core/ShareManager.h"
#include "core/launch/LaunchAdvManager.h"
#include "core/launch/TestView.h"
#include "platform/HttpClient.h"
#include "platform/Notifications.h"
#include "platform/Views.h"
#include "ui/YCCustomAlertView.h"

namespace {

constexpr auto backgroundDate = "APP_FOR_BACK_DATE";
constexpr qint64 minutesAwayWithoutLock = 3;

NumberOfNotificationsManager& unread()
{
    return NumberOfNotificationsManager::shareNumberOfNotificationsManager();
}

/// Follows the card of a finished registration with the offer to set a pattern.
class PatternOffer : public YCCustomAlertViewDelegate {
public:
    static constexpr qint64 cardTag = 61002;

    void customAlertSureBtnClickWithAlertTag(qint64) override
    {
        Alert::ask(lifetime(), {}, "设置手势密码", {"下次再说", "立即设置"}, [this](int button) {
            if (button == 1)
                notify(onAccepted);
        });
    }

    Action onAccepted;
};

} // namespace

AppDelegate::AppDelegate()
    : m_appRequestManager(std::make_unique<AppDelegateRequestManager>())
{
}

AppDelegate::~AppDelegate() = default;

AppDelegate& AppDelegate::shared()
{
    return env().shared<AppDelegate>();
}

void AppDelegate::didFinishLaunching()
{
    auto* picture = appWindow()->add<ImageView>("launch", ContentMode::AspectFill);
    picture->pin().fill();
    appWindow()->show();

    m_isReadingKeychain = true;
    env().keychain->load(tiedTo(this, [this] {
        m_isReadingKeychain = false;
        if (std::exchange(m_lockAwaitsKeychain, false) && !isSignedIn())
            showGestureLock();
    }));
    after(this, 500ms, [] { env().http->prepare(); });
    after(this, 2s, [this, picture] {
        picture->remove();
        startUp();
    });
}

void AppDelegate::startUp()
{
    const QString guideVersion = defaults().text(Keys::guideVersion);
    resetRunState(guideVersion.isEmpty());

    Notifications::observe(this, Notices::showGesture, [this](const QJsonObject& info) { showGestureUnlockSet(info); });
    Notifications::observe(this, Notices::checkVersionUpdate, [this] { appRequestManager().userDoUpdateVerRequest(); });
    Notifications::observe(this, Notices::gestureLoginSuccess, [this] {
        if (std::exchange(m_wantsAccountTab, false))
            openAccountTab();
    });
    m_lockManager.reset(routes().makeAppLock());
    m_launchAdvManager = std::make_unique<LaunchAdvManager>();
    startOutsideServices();

    appWindow()->setRootViewController(new HomeTabBarController);
    appWindow()->onEnterBackground = tiedTo(this, [this] { applicationDidEnterBackground(); });
    appWindow()->onEnterForeground = tiedTo(this, [this] { applicationWillEnterForeground(); });
    appWindow()->installEventFilter(this);
    if (!appWindow()->isVisible())
        appWindow()->show();

    // The timer also runs while the window is minimised, which is this app's background fetch.
    unread().restore();
    appRequestManager().uploadNotification();
    m_uploadIconTimer.repeat(300s, [this] { appRequestManager().uploadNotification(); });

    showFirstLayer(guideVersion);
    defaults().set(Keys::guideVersion, env().device.appVersion);
    appRequestManager().sendGetADlaunch();
    if (!defaults().contains(Keys::appLaunchFirst)) {
        defaults().set(Keys::appLaunchFirst, true);
        appRequestManager().getAppSourceAndAction("active");
    }

    for (const Action& event : std::exchange(m_waitingEvents, {}))
        event();
}

void AppDelegate::resetRunState(bool isFirstRun)
{
    outside().system->setIconBadge(0);
    outside().reminders.cancelAll();
    if (isFirstRun)
        defaults().set(Keys::appFirstLoad, true);
    Patterns::migrate();
    defaults().set(Keys::accountLogin, false);
    defaults().set(Keys::isNew, "1");
    defaults().remove("backToFinancial");
}

void AppDelegate::startOutsideServices()
{
    outside().attribution->start(env().settings.value("attribution/app_id"), "AppStore");
    ShareManager::shareConnectResigter();
    AnalyticsManager::analyticsTrack();
    AnalyticsManager::analyticsTrackConnect();
    outside().reminders.onFire = [](const auto&) { Alert::tell("闹钟提醒", "您预约的项目即将开标!"); };
    registerForPushes();
}

void AppDelegate::showFirstLayer(const QString& guideVersion)
{
    if (guideVersion.isEmpty())
        m_launchAdvManager->loadGuideView();
    else if (guideVersion != env().device.appVersion)
        m_launchAdvManager->UpVersonGuideView();
    else if (defaults().text(Keys::startLaunchImage).isEmpty())
        showGestureLock();
    else
        m_launchAdvManager->loadAdvView();
}

void AppDelegate::showGestureLock()
{
    m_launchAdvManager.reset();
    // A keyring that asks for its own password can outlast the launch picture.
    m_lockAwaitsKeychain = m_isReadingKeychain;
    if (m_lockAwaitsKeychain)
        return;
    m_lockManager->showGestureLock(true);
    if (std::exchange(m_wantsAccountTab, false))
        openAccountTab();
}

void AppDelegate::showRegisterView()
{
    m_launchAdvManager.reset();
    tabShell()->financingVC->presentInStack(routes().registration(false));
}

void AppDelegate::showGestureUnlockSet(const QJsonObject& userInfo)
{
    m_wantsAccountTab = false;
    if (!userInfo.contains("isRegister"))
        return m_lockManager->showGestureLock(false);
    auto& offer = env().shared<PatternOffer>();
    offer.onAccepted = [this] { m_lockManager->showGestureLockSetVC(); };
    YCCustomAlertView* card = YCCustomAlertView::initWithRegister(userInfo["isRegister"].toObject());
    card->alertTag = PatternOffer::cardTag;
    card->customAlertDelegate = &offer;
    card->customAlertShow();
}

bool AppDelegate::eventFilter(QObject*, QEvent* event)
{
    if (event->type() == QEvent::WindowDeactivate || event->type() == QEvent::Close)
        unread().archive();
    return false;
}

void AppDelegate::applicationDidEnterBackground()
{
    unread().archive();
    appRequestManager().sendGetADlaunch();
    appWindow()->addSubview(new TestView(appWindow()->bounds()));
    defaults().setDate(backgroundDate, now());
}

void AppDelegate::applicationWillEnterForeground()
{
    for (TestView* cover : appWindow()->findAll<TestView>())
        cover->remove();
    // A guide or the advert asks for the lock itself when it leaves.
    if (defaults().date(backgroundDate).secsTo(now()) / 60 > minutesAwayWithoutLock && !m_launchAdvManager)
        m_lockManager->showGestureLock(true);
    Notifications::post("accordingtorefresh");
    appRequestManager().uploadNotification();
}

HomeTabBarController* AppDelegate::tabShell() const
{
    return dynamic_cast<HomeTabBarController*>(appWindow()->rootViewController());
}

ViewController* AppDelegate::currentController() const
{
    return m_currentController ? m_currentController.data() : appWindow()->topViewController();
}
