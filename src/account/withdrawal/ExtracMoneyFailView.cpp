/*
 * Shows a refused withdrawal's message above two buttons side by side, each passing its tap to the
 * delegate if one is set.
 */
#include "account/withdrawal/ExtracMoneyFailView.h"

#include "Tools/Colors.h"
#include "ui/ButtonStyles.h"

ExtracMoneyFailView::ExtracMoneyFailView(const QString& MessageHint)
    : WithdrawalOutcomeView("zup_failed@2x.png", "提现失败")
{
    Label* message = addNote(MessageHint, m_title, 50, Qt::AlignHCenter);

    auto* again = add<Button>("重新提现");
    Styles::OrangeStyle(again);
    // The 60 is both side margins and the gap, 20 each: a width of 360 gives two buttons of 150.
    again->pin().left(20).width((widthAnchor() - 60) / 2).below(message, 30).height(50);
    again->onTap = [this] {
        if (delegate)
            delegate->begainMeony(this);
    };

    auto* back = add<Button>("帐户概况");
    Styles::grayStyle(back);
    back->setTitleColor(Colors::grey66);
    back->pin().after(again, 20).right(20).matchY(again);
    back->onTap = [this] {
        if (delegate)
            delegate->BackUserMeth();
    };
}
