/*
 * Stacks a form's rows and buttons downwards and sends its requests. Each part is placed below the
 * one added before it, so the order of the add calls is the order on the screen.
 */
#include "settings/SettingsFormVC.h"

void SettingsFormVC::viewDidLoad()
{
    BaseVC::viewDidLoad();
    // A tap beside the fields puts the keyboard away.
    view()->onTap = [] { appWindow()->endEditing(); };
}

FormRow* SettingsFormVC::addRow(const Picture& icon, const QString& placeholder, qreal height, qreal gap)
{
    FormRow* row = FormRow::addTo(view(), icon, placeholder);
    append(row, gap, height);
    return row;
}

FormRow* SettingsFormVC::addPasswordRow(const Picture& icon, const QString& placeholder, qreal height, qreal gap)
{
    FormRow* row = addRow(icon, placeholder, height, gap);
    row->field()->setSecure(true);
    return row;
}

Button* SettingsFormVC::addButton(const QString& title, const ButtonLook& look, Action action)
{
    auto* button = view()->add<Button>(title, look.fontSize);
    look.style(button);
    button->pin().fillX(look.margin);
    button->onTap = std::move(action);
    append(button, look.gap, look.height);
    return button;
}

// The first part is measured from the top of the view, later ones from the bottom of m_last. With
// gaps of 10 and heights of 50, the first two start at 10 and 70.
void SettingsFormVC::append(View* part, qreal gap, qreal height)
{
    part->pin().top((m_last ? m_last->bottomEdge() : view()->topEdge()) + gap).height(height);
    m_last = part;
}

void SettingsFormVC::popOnRightSwipe()
{
    view()->onSwipe(View::Direction::Right, [this] { pop(); });
}

void SettingsFormVC::submit(const QString& url, const Params& params)
{
    appWindow()->endEditing();
    bussineDataService::sharedDataService().startHttpRequest(params, url, true, "正在请求...", true, this);
}

// Unlike submit, this leaves the keyboard up, passes no progress text, and drops a call while the
// same url is under way for this screen.
void SettingsFormVC::ask(const QString& url, const Params& params)
{
    if (!bussineDataService::isUnderWay(url, this))
        bussineDataService::sharedDataService().startHttpRequest(params, url, false, {}, false, this);
}
