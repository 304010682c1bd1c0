/*
 * Shows one recharge on the shared money card, with a small mark before a coloured outcome. The
 * constructor pins some inherited labels again to make room for the mark, and the assign method
 * sets texts, colour and picture from the record.
 */
#include "account/history/RechargeListTableViewCell.h"

#include "Tools/Colors.h"

RechargeListTableViewCell::RechargeListTableViewCell()
    : MoneyRecordCell(12, 15)
    , m_mark(card->add<ImageView>(Picture(), ContentMode::AspectFit))
{
    // The outcome is two characters; the mark stands just before them.
    statusLab->pin().width(textSize("成功", statusLab->font()).width() + 1);
    m_mark->pin().size(13, 13).before(statusLab, 2).centerYOn(statusLab);
    m_mark->hide();
    // The base class ends the amount at the status label; here it must end before the mark, or a
    // long amount would run under it.
    moneyLab->pin().before(m_mark, 4);
}

void RechargeListTableViewCell::RechargeListTableViewCellAssignWithModel(const RechargeListModel& record)
{
    moneyLab->setText(QString("￥%1").arg(record.amount));
    timeLab->setText(record.ctime);
    const bool succeeded = record.status == RechargeStatus::succeeded;
    const bool failed = record.status == RechargeStatus::failed;
    if (succeeded)
        statusLab->setText({"成功", QColor(87, 166, 0)});
    else if (failed)
        statusLab->setText({"失败", Colors::grey(105)});
    else
        statusLab->setText({});
    // Any status but success picks the failure picture, yet the next line shows it only for a real
    // failure. Other statuses have neither text nor mark.
    m_mark->setImage(succeeded ? "rechargeSucceeded" : "rechargeFailed");
    m_mark->setVisible(succeeded || failed);
}
