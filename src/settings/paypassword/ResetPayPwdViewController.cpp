/*
 * Turns a list of route names into table rows, and a tapped row into the screen for that route.
 * The names serve both as row text and as keys: openRoute compares them with the PayPasswordRoute
 * constants, so a caller has to pass those strings unchanged.
 */
#include "settings/paypassword/ResetPayPwdViewController.h"

#include "core/ServiceTelephone.h"
#include "settings/paypassword/ForgetPayPwdViewController.h"
#include "settings/paypassword/ResetPayPwdByOldViewController.h"
#include "settings/paypassword/SetPayPasswordViewController.h"

ResetPayPwdViewController::ResetPayPwdViewController(const QStringList& listArray)
    : listArray(listArray)
{
}

void ResetPayPwdViewController::viewDidLoad()
{
    BaseVC::viewDidLoad();
    setTitle("重置手机支付密码");
    view()->setBackgroundColor(Colors::grey(243));
    addRouteTable();
    ServiceTelephone::addContactBar(view());
}

void ResetPayPwdViewController::addRouteTable()
{
    auto* table = view()->add<TableView>(TableView::Style::Grouped);
    table->pin().fillX().top().height(260);
    table->rowHeight = 50;
    table->separatorColor = Colors::greyE0;
    table->numberOfRows = [this](int) { return listArray.size(); };
    // The callback runs after this method has returned, so it holds a copy of the local `table`
    // pointer.
    table->cellForRow = [=, this](IndexPath path) {
        TableCell* cell = table->dequeue();
        const QString route = listArray.value(path.row);
        cell->highlightsWhenPressed = false;
        cell->setShowsArrow(true);
        cell->textLabel()->setFont(systemFont(13));
        cell->textLabel()->setTextColor(Colors::grey77);
        // A list of oldPassword and question reads "通过原手机支付密码校验", then "通过原手机短信 ＋ 安保问题校验".
        cell->textLabel()->setText(path.row == 0 ? route : "通过原手机短信 ＋ " + route);
        return cell;
    };
    // value() gives an empty string for a row outside the list, and openRoute does nothing with a
    // name it does not match.
    table->didSelectRow = [this](IndexPath path) { openRoute(listArray.value(path.row)); };
    table->reloadData();
}

void ResetPayPwdViewController::openRoute(const QString& route)
{
    if (route == PayPasswordRoute::oldPassword)
        push(new ResetPayPwdByOldViewController);
    else if (route == PayPasswordRoute::identity || route == PayPasswordRoute::question)
        push(new ForgetPayPwdViewController(route));
}
