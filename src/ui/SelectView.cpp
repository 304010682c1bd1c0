/*
 * Puts a row of sort buttons above a tappable dimmed area and passes the events of both to its own
 * delegate.
 */
#include "ui/SelectView.h"

#include "Tools/Colors.h"
#include "platform/Environment.h"

SelectView::SelectView()
    : View(Colors::black(0.5f))
{
    auto* row = add<SelectButtonView>();
    row->pin().fillX().top().height(std::round(scaled(60)));
    // The base is private, so this conversion is possible only inside the class.
    row->delegate = static_cast<SelectButtonViewDelegate*>(this);

    View* dimmed = add();
    dimmed->setAccessibleName("关闭排序");
    dimmed->pin().fillX().below(row).bottom();
    dimmed->onTap = [this] {
        if (delegate)
            delegate->changelView();
    };
}

void SelectView::buttonDidClick(int sortCode)
{
    if (delegate)
        delegate->selectViewButtonClick(sortCode);
}
