#include "records/liquidation/TransferRecordListCell.h"

#include "records/RecordColors.h"
#include "ui/CustomProgress.h"

namespace {

const QColor captionColor = Colors::grey(100);
const QColor dateColor{48, 205, 210};
const QColor green{129, 210, 86};
const QColor progressColor{76, 132, 179};

} // namespace

TransferRecordListCell::TransferRecordListCell()
    : TimelineCell(8)
{
    add<Label>("成交日期: ", boldFont(11), dateColor)->setFrame(20, 5, 56, 15);
    dateDealValueLbl = add<Label>("", boldFont(11), dateColor);
    dateDealValueLbl->setFrame(78, 5, 150, 15);

    productTypeLbl = whiteBackView->add<Label>("", 11);
    productTypeLbl->pin().fillX(10).top(3.5).height(20);
    pro = whiteBackView->add<CustomProgress>(Colors::greyE2, progressColor);
    pro->pin().fillX(1).top(26).height(2);
    m_rate = addFigure(0, 31);
    m_term = addFigure(1, 31);
    m_count = addFigure(0, 68);
    m_cashAmount = addFigure(1, 68);

    whiteBackView->add(RecordColors::border)->pin().fillX().top(105).height(1);
    nextRepayValueLbl = whiteBackView->add<Label>("", 11, captionColor, Qt::AlignHCenter);
    nextRepayValueLbl->pin().fillX().top(110).height(15);

    using Delegate = TransferRecordListCellDelegate;
    addButtons(nextRepayValueLbl, 5, 35);
    connectButton(checkContractBtn, &Delegate::transferRecordListCellCheckContractWithIndexPath);
    connectButton(repayListBtn, &Delegate::transferRecordListCellRepayListWithIndexPath);
    connectButton(transferBtn, &Delegate::transferRecordListCellBianXianWithIndexPath);
}

qreal TransferRecordListCell::heightFor(const TransferRecordListModel& holding)
{
    return holding.isIn(TransferState::Cashed) ? 196 : 236;
}

TransferRecordListCell::Figure TransferRecordListCell::addFigure(int column, qreal top)
{
    const qreal width = (screenWidth() - 55) / 2;
    const Figure figure{whiteBackView->add<Label>("", 11, captionColor), whiteBackView->add<Label>("", boldFont(11))};
    figure.caption->setFrame(10 + column * (width + 5), top, width, 15);
    figure.value->pin().matchX(figure.caption).below(figure.caption, 3).height(15);
    return figure;
}

void TransferRecordListCell::Figure::show(const QString& title, const StyledText& text) const
{
    caption->setText(title);
    value->setText(text);
}

void TransferRecordListCell::connectButton(Button* button, void (TransferRecordListCellDelegate::*operation)(IndexPath))
{
    button->onTap = [this, operation] {
        if (transferDelegate)
            (transferDelegate.get()->*operation)(indexPath);
    };
}

void TransferRecordListCell::transferRecordListCellReloadWithModel(const TransferRecordListModel& holding,
                                                                   bool isFirstItemFlag)
{
    using enum TransferState;
    setIsFirst(isFirstItemFlag);
    dateDealValueLbl->setText(holding.order_mtime);
    productTypeLbl->setText(holding.prj_name);
    pro->setTureProgressValue(holding.schedule);
    pro->tureValueLbl->setBackgroundColor(holding.schedule.integer() == 100 ? Colors::greyE2 : progressColor);
    m_rate.show("预期年化利率: ", holding.rate);
    m_term.show("剩余期限: ", holding.curr_time_limit);

    if (holding.isIn(CanCash)) {
        m_count.show("可变现次数: ", {holding.left_cash_times, green});
        m_cashAmount.show("可变现额度(元): ", holding.can_money);
    } else if (holding.isIn(Cashing)) {
        m_count.show("变现金额(元): ", {holding.plan_cash_money, green});
        m_cashAmount.show("实际变现额度(元): ", holding.real_cash_money);
    } else if (holding.isIn(Cashed)) {
        m_count.show("实际变现金额(元):", holding.real_cash_money);
        m_cashAmount.show("收益额度(元): ", holding.income);
    } else {
        m_count.show({}, {});
        m_cashAmount.show({}, {});
    }
    nextRepayValueLbl->setText(StyledText("下一个还款日期:").append(holding.expect_repay_time, green, systemFont(12)));

    showAvailable(checkContractBtn, holding.hasContract());
    showAvailable(repayListBtn, holding.hasRepayPlan());
    transferBtn->setTitle(holding.isIn(Cashing) ? "取消变现" : "立即变现");
    transferBtn->setVisible(holding.isIn(CanCash) || holding.isIn(Cashing));
}
