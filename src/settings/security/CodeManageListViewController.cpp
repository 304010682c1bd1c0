/*
 * Shows the protections as sections of rows, each row carrying its own text, state and opening
 * action. showRows rebuilds m_sections from two sources: the login password and the pattern are
 * looked up on the device, the pay password and the security question come from codeModel. Each
 * appearance draws what is known already and then asks the service, whose answer replaces
 * codeModel and triggers a second rebuild. The table callbacks read m_sections, so a change to it
 * needs a reload.
 */
#include "settings/security/CodeManageListViewController.h"

#include "core/AppLock.h"
#include "core/Keys.h"
#include "platform/OutsideServices.h"
#include "settings/paypassword/ResetPayPwdViewController.h"
#include "settings/paypassword/SetPayPasswordViewController.h"
#include "settings/security/ModifyPwdController.h"
#include "settings/security/SafequestionViewController.h"
#include "signin/lock/ChangehandwordViewController.h"

void CodeManageListViewController::viewDidLoad()
{
    BaseVC::viewDidLoad();
    setTitle("密码管理");
    listTableView = view()->add<TableView>(TableView::Style::Grouped);
    listTableView->pin().fillX().top(15).bottom();
    listTableView->rowHeight = 50;
    listTableView->separatorColor = Colors::greyE8;
    listTableView->numberOfSections = [this] { return m_sections.size(); };
    listTableView->numberOfRows = [this](int section) { return m_sections[section].size(); };
    // The first section sits directly under the table's own top margin of 15, so only later ones
    // get a gap.
    listTableView->heightForHeader = [](int section) { return section == 0 ? 0 : 10; };
    listTableView->cellForRow = [this](IndexPath path) {
        const Row& row = m_sections[path.section][path.row];
        TableCell* cell = listTableView->dequeue();
        cell->highlightsWhenPressed = false;
        cell->setShowsArrow(true);
        cell->textLabel()->setFont(systemFont(15));
        cell->textLabel()->setText({row.title, Colors::black(0.87f)});
        cell->detailTextLabel()->setFont(systemFont(12));
        cell->detailTextLabel()->setText({row.detail, row.isSet ? Colors::grey88 : Colors::orange});
        return cell;
    };
    listTableView->didSelectRow = [this](IndexPath path) { notify(m_sections[path.section][path.row].open); };
}

void CodeManageListViewController::viewWillAppear(bool animated)
{
    BaseVC::viewWillAppear(animated);
    // Drawn before the request, so the list is filled at once and picks up local changes made on a
    // screen opened from here.
    showRows();
    bussineDataService::sharedDataService().startHttpRequest({}, Api::Auth::authStatus, false, {}, false, this);
}

void CodeManageListViewController::requestDidFinished(const Answer& answer)
{
    // An answer without an object would replace the known states with defaults, so the rows stay
    // as they are.
    if (!answer.backData.isObject())
        return;
    codeModel = fromJson<CodeManageListModel>(answer.backData);
    showRows();
}

void CodeManageListViewController::showRows()
{
    const bool hasPassword = !env().keychain->login().password.isNull();
    const bool hasPayPassword = codeModel.is_paypwd_mobile_set.integer() == 1;
    const bool hasPattern = Patterns::has(defaults().text(Keys::uid));
    const bool hasQuestion = codeModel.is_set_sqa.integer() == 1;

    const Row login{"登录密码", hasPassword ? "修改" : "未设置", hasPassword,
                    [this] { push(new ModifyPwdController(true)); }};
    // hasPayPassword is captured by value and belongs to this build of the rows; the next showRows
    // makes a new action. The route list, in contrast, is put together at the tap.
    const Row pay{"支付密码", hasPayPassword ? "修改" : "未设置", hasPayPassword, [=, this] {
                      if (hasPayPassword)
                          presentInStack(new ResetPayPwdViewController(authInfoArray()));
                      else
                          presentInStack(new SetPayPasswordViewController);
                  }};
    const Row pattern{outside().biometrics->isAvailable() ? "手势、指纹解锁" : "手势解锁",
                      hasPattern ? "已开启" : "未开启", hasPattern, [this] { push(new ChangehandwordViewController); }};
    const Row question{"安全保护问题", hasQuestion ? "已设置" : "未设置", hasQuestion,
                       [this] { push(new SafequestionViewController(codeModel.is_set_sqa)); }};
    // The nesting gives the sections: rows 0 and 1 of section 0 are `login` and `pay`, and the
    // other two sections have one row each.
    m_sections = {{login, pay}, {pattern}, {question}};
    listTableView->reloadData();
}

// The old password comes first when it is offered, and ResetPayPwdViewController words its first
// row differently. A user with a pay password and a question but no identity check gets
// oldPassword, then question.
QStringList CodeManageListViewController::authInfoArray() const
{
    QStringList routes;
    if (codeModel.is_paypwd_mobile_set.integer() == 1)
        routes << PayPasswordRoute::oldPassword;
    if (codeModel.is_id_auth.integer() == 1)
        routes << PayPasswordRoute::identity;
    if (codeModel.is_set_sqa.integer() == 1)
        routes << PayPasswordRoute::question;
    return routes;
}
