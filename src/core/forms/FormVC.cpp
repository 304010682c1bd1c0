/*
 * Stacks the parts of a form from top to bottom and sends its requests. Rows and buttons pass
 * through one helper that remembers the last part, so the order of the calls is the order on the
 * screen.
 */
#include "core/forms/FormVC.h"

void FormVC::viewDidLoad()
{
    BaseVC::viewDidLoad();
    // A tap beside the fields closes the keyboard.
    view()->onTap = [] { appWindow()->endEditing(); };
}

FormRow* FormVC::addRow(const Picture& icon, const QString& placeholder, qreal height, qreal gap)
{
    FormRow* row = FormRow::addTo(view(), icon, placeholder);
    append(row, gap, height);
    return row;
}

FormRow* FormVC::addPasswordRow(const Picture& icon, const QString& placeholder, qreal height, qreal gap)
{
    FormRow* row = addRow(icon, placeholder, height, gap);
    row->makePassword();
    return row;
}

Button* FormVC::addButton(const QString& title, const ButtonLook& look, Action action)
{
    auto* button = view()->add<Button>(title, look.fontSize);
    look.style(button);
    button->pin().fillX(look.margin);
    button->onTap = std::move(action);
    append(button, look.gap, look.height);
    return button;
}

void FormVC::append(View* part, qreal gap, qreal height)
{
    // The first part hangs from the view's top, later ones from the bottom of the part before.
    // With the default gap 15 and height 45, the first row spans 15 to 60 and the second starts at
    // 75.
    part->pin().top((m_last ? m_last->bottomEdge() : view()->topEdge()) + gap).height(height);
    m_last = part;
}

void FormVC::popOnRightSwipe()
{
    view()->onSwipe(View::Direction::Right, [this] { pop(); });
}

void FormVC::submit(const QString& url, const Params& params, const QString& HUDText)
{
    // The keyboard closes even if the request is then dropped as a repeat.
    appWindow()->endEditing();
    if (!bussineDataService::isUnderWay(url, this))
        bussineDataService::sharedDataService().startHttpRequest(params, url, true, HUDText, true, this);
}

void FormVC::ask(const QString& url, const Params& params)
{
    if (!bussineDataService::isUnderWay(url, this))
        bussineDataService::sharedDataService().startHttpRequest(params, url, false, {}, false, this);
}
