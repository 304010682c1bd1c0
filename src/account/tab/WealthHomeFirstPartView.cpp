/*
 * Shows the available balance as a shaded figure with its caption underneath; both share one tap
 * action.
 */
#include "account/tab/WealthHomeFirstPartView.h"

#include "Tools/Colors.h"

WealthHomeFirstPartView::WealthHomeFirstPartView()
    : totalAsset(add<FigureLabel>(36, QColor(249, 180, 80)))
    , m_caption(add<Label>("可用余额(元)", 14, Colors::grey99, Qt::AlignHCenter))
{
    totalAsset->shadeUpTo({251, 236, 181});
    totalAsset->pin().fillX(12).top(57).height(44);
    // In a part 118 high the caption takes 102 to 118, just under the figure, which ends at 101.
    m_caption->pin().fillX().bottom().height(16);
}

void WealthHomeFirstPartView::onTapOfBalance(const Action& action)
{
    totalAsset->onTap = action;
    m_caption->onTap = action;
}

void WealthHomeFirstPartView::wealthHomeFirstPartViewAssignValueWithModel(const WealthHomeModel& model)
{
    totalAsset->setAmount(model.amount_view);
}
