/*
 * Takes a test through the login form, into a project or across the pattern pad by working the
 * screens as a user would. signInThroughScreens leaves the form to submitLogin and checks the
 * session itself, so a test that expects a refused login can call submitLogin alone.
 */
#include "support/EntrySteps.h"

#include "core/LoginGate.h"
#include "platform/TableView.h"
#include "signin/LoginView.h"
#include "signin/lock/PatternPad.h"
#include "support/Secrets.h"

void signInThroughScreens(const QString& account, const QString& password)
{
    launch();
    if (!onScreen<LoginView>())
        tap("账户");
    submitLogin(account, password);
    if (!isSignedIn())
        throw std::runtime_error(("The login failed\nOn screen: " + visibleTexts().join(" | ")).toStdString());
    if (sees("下次再说"))
        tap("下次再说");
}

void submitLogin(const QString& account, const QString& password)
{
    tap("账号登录");
    type("手机号/用户名/邮箱", account);
    type("请输入登录密码", password);
    if (sees("请输入验证码"))
        type("请输入验证码", world().lastCaptcha);
    tap("登录");
}

void openProject(const QString& id)
{
    launch();
    tap("项目");
    // The list starts from its top because tap looks for a name by scrolling down only.
    onScreen<TableView>()->setContentOffset({});
    tap(world().findProject(id)->name);
}

void drawPattern(const QString& points)
{
    const auto* pad = onScreen<PatternPad>();
    if (!pad)
        throw std::runtime_error(("There is no pattern pad\nOn screen: " + visibleTexts().join(" | ")).toStdString());
    // Registered before it is drawn, so the leak search knows the pattern even if the drawing
    // fails.
    Secrets::add(points);
    QList<QPointF> way;
    for (const QChar point : points)
        way << pad->mapTo(appWindow(), pad->centerOf(point.digitValue()));
    dragThrough(way);
}
