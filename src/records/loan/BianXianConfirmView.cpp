#include "records/loan/BianXianConfirmView.h"

#include "records/RecordColors.h"
#include "ui/ButtonStyles.h"

BianXianConfirmView::BianXianConfirmView(const BianXianConfirmModel& terms)
{
    alwaysBounceVertical = true;
    showsScrollIndicator = false;

    constexpr qreal rowHeight = 50;
    qreal top = 0;
    const auto addRow = [&](const QString& key, const QString& value, const QColor& color = Qt::black) {
        auto* row = add<Label>(StyledText(key, RecordColors::caption).append("  " + value), 14, color);
        row->setShrinksToFit(true);
        row->pin().fillX(10).top(top).height(rowHeight);
        top += rowHeight;
        add(RecordColors::border)->pin().fillX().top(top - 1).height(1);
    };
    addRow("借款产品名称:", terms.sdt_prj_name);
    addRow("还款方式:", terms.repay_way_name);
    addRow("变现利率:", terms.rateText(), QColor(235, 84, 51));
    addRow("变现金额:", terms.curr_cash_money + "元");
    addRow("到期应付本金:", terms.curr_cash_money + "元");
    addRow("到期应付利息:", terms.payable_interest + "元");
    addRow("平台服务费:", terms.service_fee + "元");
    addRow("实际到账金额:", terms.real_into_account_money + "元");
    addRow("实际收益:", terms.real_income + "元");
    addRow("剩余到期资产价值:", terms.sdt_left_time_money + "元");

    auto* button = add<Button>("提交借款申请");
    Styles::defaultStyle(button);
    button->pin().fillX(10).top(top + 20).height(45);
    button->onTap = [this] {
        if (confirmDelegate)
            confirmDelegate->bianXianConfirmViewConfirmBtnClick();
    };
    setContentEnd(button, 20);
}
