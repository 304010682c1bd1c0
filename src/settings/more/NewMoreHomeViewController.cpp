/*
 * Fills the more page and runs the action behind each row. viewDidLoad() builds the sections and,
 * alongside them, m_actions, keyed by the same section and row that the list reports on a tap. The
 * forum row first requests an address from the server and opens the web page when the answer
 * arrives; the others act at once or have no action.
 */
#include "settings/more/NewMoreHomeViewController.h"

#include "core/LoginGate.h"
#include "core/Routes.h"
#include "core/web/NewproductWebViewController.h"
#include "platform/OutsideServices.h"
#include "settings/invite/QRcodeViewController.h"
#include "settings/more/AdviceFeedbackViewController.h"
#include "settings/more/CommonProblemViewController.h"

namespace {

constexpr auto forumTitle = "bbs交流";

void openStorePage()
{
    const Settings& settings = env().settings;
    // Slug "my-app" and id 42 give the store address followed by "my-app/id42?ls=1&mt=8". The
    // three values go into one arg() call because chained calls would take a "%20" in the encoded
    // slug for a placeholder.
    outside().system->openUrl(QString("%1%2/id%3?ls=1&mt=8")
                                  .arg(settings.value("store/url"), percentEncoded(settings.value("store/slug")),
                                       percentEncoded(settings.value("store/app_id"))));
}

} // namespace

void NewMoreHomeViewController::viewDidLoad()
{
    BaseVC::viewDidLoad();
    setTitle("更多");
    view()->setBackgroundColor(Colors::grey(243));

    MoreSections sections(3);
    const auto addRow = [&](int section, const MoreRow& row, Action action) {
        // Runs before the row is appended, while the section's size still equals the new row's
        // index: the third row of section 2 is stored under {2, 2}. In the opposite order each key
        // would be one too high.
        m_actions[{section, int(sections[section].size())}] = std::move(action);
        sections[section] << row;
    };
    addRow(0, {forumTitle, "more_forum@2x.png"}, afterLogin([this] { requestUrlData(); }));
    addRow(0, {"常见问题", "more_changjianwenti@2x.png"}, [this] { push(new CommonProblemViewController); });
    addRow(1, {"邀请好友", "more_yaoqinghaoyou@2x.png"}, afterLogin([this] { push(new QRcodeViewController); }));
    addRow(1, {"资讯中心", "more_zixunzhongxin@2x.png"}, [this] { push(routes().informationCentre()); });
    addRow(2, {"给我们鼓励", "more_pingfen@2x.png"}, openStorePage);
    // Has a detail text instead of the arrow, and an empty action.
    addRow(2, {"关于", "more_verison@2x.png", 'V' + env().device.appVersion}, {});
    addRow(2, {"建议反馈", "more_fankui@2x.png"}, [this] { push(new AdviceFeedbackViewController); });

    auto* list = view()->add<NewMoreHomeView>();
    list->pin().fillX().top(5).bottom(10);
    list->delegate = static_cast<NewMoreHomeDelegate*>(this);
    list->reloadNewMoreHomeView(sections);
}

Action NewMoreHomeViewController::afterLogin(Action action)
{
    // The login state is read at each tap, not when the page is built. A user sent to the login
    // page must tap the row again, as the action is not passed on.
    return [this, action] { isSignedIn() ? action() : showLoginVC(); };
}

void NewMoreHomeViewController::requestUrlData()
{
    bussineDataService::sharedDataService().startHttpRequest({{"url", env().settings.value("contact/forum_url")}},
                                                             Api::User::getBBsUrl, true, {}, false, this);
}

void NewMoreHomeViewController::requestDidFinished(const Answer& answer)
{
    // QJsonValue::toString() returns an empty string for anything but a string, so such an answer
    // opens no page.
    if (const QString address = answer.backData.toString(); !address.isEmpty())
        push(new NewproductWebViewController(forumTitle, address));
}
