/*
 * Gets project data through the app's own network layer and stages an invest bar or a quick
 * investment with it, without walking through the real list or detail screens. The amount is then
 * entered on the bar's keypad. The staging steps rely on fetched, which signs in first if nobody
 * is.
 */
#include "support/Investing.h"

#include "core/LoginGate.h"
#include "core/network/bussineDataService.h"
#include "invest/AmountEntry.h"

QJsonValue fetched(const QString& path, const Params& params, bool isPost)
{
    if (!isSignedIn())
        signIn();
    QJsonValue data;
    HttpCallbacks listener;
    // The callback writes to a local by reference, so settle has to run before the return. A
    // request that is never answered leaves the value null.
    listener.onFinished = [&](const Answer& answer) { data = answer.backData; };
    bussineDataService::sharedDataService().startHttpRequest(params, path, false, {}, isPost, &listener);
    settle();
    return data;
}

InvestOperateShareManager barSetUp(const QString& projectId)
{
    const auto model = fromJson<FinancialDetailModel>(fetched(Api::Invest::pdetail, {{"prj_id", projectId}}, false));
    return {model.operateShareType(), model.investNorm(), model, topScreen()->navigationController()};
}

InvestOperateShareView* stageInvestBar(const QString& projectId)
{
    const InvestOperateShareManager manager = barSetUp(projectId);
    stage(manager.detailModel.prj_name);
    // The bar is added to the navigation controller's view, not to the staged screen's, hence the
    // separate tie to that screen.
    auto* bar = manager.currentVisibleNavVC->view()->add<InvestOperateShareView>();
    bar->endWith(topScreen());
    bar->reloadShareView(manager);
    settle();
    return bar;
}

void stageQuickInvest(const QString& projectId)
{
    struct ListScreen : ViewController {
        // Being a member of the screen, the quick investment lives exactly as long as the screen
        // does.
        QuickInvest quickInvest{this};
    };
    const auto page = fromJson<ProjectPage>(fetched(Api::Invest::plist, {{"p", "1"}, {"page_size", "10"}}, true));
    const auto row = std::ranges::find(page.list, projectId, &FinancialManageModle::id);
    // The search covers the first ten rows only. A failed ASSERT leaves this helper but not the
    // calling test.
    ASSERT_NE(row, page.list.end());
    open(new ListScreen)->quickInvest.start(*row);
    settle();
}

void enterInvestAmount(const QString& amount)
{
    if (!onScreen<CustomKeyboardViewNew>())
        tap("修改");
    // One key press per round until the field is empty; an empty field needs none.
    while (!onScreen<AmountEntry>()->text().isEmpty())
        tap("删除");
    tapKeys(amount);
}

void askToInvest(const QString& amount)
{
    enterInvestAmount(amount);
    tap(sees("预售投资") ? "预售投资" : "立即投资");
}
