/*
 * Connects the form with the requests: a tap's values are kept, checked and sent through the pay
 * sheet of the base class. Whether `m_modified` holds an appointment decides the buttons, the
 * endpoint and the extra id, and makes cancelling possible.
 */
#include "appoint/ApplyofViewController.h"

#include "ui/YCCustomAlertView.h"

ApplyofViewController::ApplyofViewController(std::optional<AppointDetailModel> modified)
    : m_modified(std::move(modified))
{
}

void ApplyofViewController::viewDidLoad()
{
    BaseVC::viewDidLoad();
    setTitle("预约自动投标");
    auto* applyView = view()->add<ApplyOfView>();
    applyView->pin().fill();
    applyView->delegate = static_cast<ApplyOfViewDelegate*>(this);

    // `remove` edits a string in place, so it works on a copy. "8.5%以上" becomes "8.5" and "10,000"
    // becomes "10000"; `showpayView` adds the rate's suffix again for the pay sheet.
    AppointDetailModel prefill = m_modified.value_or(AppointDetailModel());
    applyView->resetContentData(m_modified.has_value(), prefill.appoint_rate.remove("%以上").remove(' '),
                                prefill.appoint_time_limit, prefill.appoint_money.remove(','));
}

void ApplyofViewController::backContentData(const AppointForm& form, FormButton button)
{
    // Kept before anything else, because `showpayView` takes no arguments and reads the values
    // from here.
    m_form = form;
    if (button == FormButton::Main)
        showpayView();
    else if (m_modified)
        cancelAppointment(m_modified->id);
}

void ApplyofViewController::showpayView()
{
    if (const QString error = checktextInput(m_form); !error.isEmpty()) {
        YCCustomAlertView::showNotice({error, 12, YCCustomAlertView::darkText});
        return;
    }
    Params fields{{"appoint_rate", m_form.rate},
                  {"appoint_day", m_form.term},
                  {"appoint_money", m_form.amount},
                  {"prj_type_a", m_form.isProductChosen ? "1" : "0"},
                  {"is_agree_agreement", "1"}};
    if (m_modified)
        fields["appoint_id"] = m_modified->id;
    confirmAndSend({m_form.rate + "%以上", m_form.term, m_form.amount + "元"},
                   m_modified ? Api::Appoint::doEditAppoint : Api::Appoint::apply, fields);
}
