#include "account/history/RechargeListTableViewCell.h"

#include "Tools/Colors.h"

void RechargeListTableViewCell::RechargeListTableViewCellAssignWithModel(const RechargeListModel& record)
{
    moneyLab->setText(QString("￥%1").arg(record.amount));
    timeLab->setText(record.ctime);
    if (record.status == RechargeStatus::succeeded)
        statusLab->setText({"√成功", QColor(87, 166, 0)});
    else if (record.status == RechargeStatus::failed)
        statusLab->setText({"×失败", Colors::grey(105)});
    else
        statusLab->setText({});
}
