#include "register/recovery/IdentityCheckVC.h"

#include "register/recovery/SetPwdViewController.h"

IdentityCheckVC::IdentityCheckVC(const QString& checkUrl, const QString& method)
    : m_checkUrl(checkUrl)
    , m_method(method)
{
}

FormRow* IdentityCheckVC::addEntry(const Picture& icon, const QString& placeholder, const QString& key,
                                   const QString& whenEmpty)
{
    FormRow* row = FormRow::addTo(view(), icon, placeholder);
    row->pin().height(45).top(m_entries.isEmpty() ? view()->topEdge() + 15 : m_entries.last().row->bottomEdge() + 15);
    m_entries << Entry{row, key, whenEmpty};
    return row;
}

void IdentityCheckVC::addVerifyButton(View* above, qreal gap, void (*style)(Button*))
{
    addButton("下一步", style, [this] { clickVerifyButton(); })->pin().below(above, gap).height(45);
}

void IdentityCheckVC::sendCheck(Params params)
{
    for (const Entry& entry : m_entries) {
        if (!entry.row->require(entry.whenEmpty))
            return;
        params[entry.key] = entry.row->text();
    }
    send(m_checkUrl, params, "正在验证身份信息中...");
}

void IdentityCheckVC::requestDidFinished(const Answer&)
{
    push(new SetPwdViewController(m_method));
}
