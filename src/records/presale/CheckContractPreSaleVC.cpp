/*
 * Lists two contracts in rows, each with a button that pushes a web view carrying the contract's
 * name and address. The addresses are read in viewDidLoad, so they must be set before the view
 * loads.
 */
#include "records/presale/CheckContractPreSaleVC.h"

#include "core/web/ZUPWebViewController.h"
#include "ui/ButtonStyles.h"

void CheckContractPreSaleVC::viewDidLoad()
{
    BaseVC::viewDidLoad();
    setTitle("查看合同");
    view()->setBackgroundColor(Qt::white);
    addRow(10, "服务协议", server_protocol);
    // The second row starts where the first ends: 10 + 46 = 56.
    addRow(56, "借款合同", pre_protocol);
}

void CheckContractPreSaleVC::addRow(qreal top, const QString& name, const QString& address)
{
    View* row = view()->add();
    row->pin().fillX().top(top).height(46);
    row->add<Label>(name, 14)->pin().left(15).fillY();
    row->add(Colors::line)->pin().fillX().bottom().height(1);

    auto* button = row->add<Button>("查看", 15);
    Styles::defaultStyle(button);
    // Both buttons read the same, so the accessible name adds which contract is meant.
    button->setAccessibleName("查看" + name);
    button->pin().right(5).size(80, 30).centerY();
    button->onTap = [this, name, address] { lookContent(name, address); };
}

void CheckContractPreSaleVC::lookContent(const QString& name, const QString& address)
{
    auto* contract = new ZUPWebViewController(name, Agreement::service);
    contract->urlStr = address;
    push(contract);
}
