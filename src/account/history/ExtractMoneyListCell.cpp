/*
 * Fills the shared money card with one withdrawal and adds a bank logo with the end of the account
 * number below it. The constructor lays the parts out once; the assign method writes every label
 * and the logo again, so nothing of an earlier record stays on a cell that is used twice.
 */
#include "account/history/ExtractMoneyListCell.h"

#include "platform/ImageView.h"

ExtractMoneyListCell::ExtractMoneyListCell()
    : MoneyRecordCell(78, 13)
    , bankLogoImg(card->add<ImageView>())
    , tailNumLab(card->add<Label>("", 11, timeLab->textColor(), Qt::AlignHCenter))
{
    statusLab->setTextColor({3, 107, 219});
    bankLogoImg->setFrame(16, 8, 40, 40);
    tailNumLab->pin().width(66).centerXOn(bankLogoImg).matchY(timeLab);
}

void ExtractMoneyListCell::extractMoneyListCellAssignValueWithModel(const ExtractMoneyListModel& record)
{
    const QString number = record.out_account_no;
    bankLogoImg->setImage(Picture::exists(record.bank) ? QString(record.bank) : "bank_default");
    // Four or more characters show their last four, as "6222021234" gives "尾号1234"; a shorter
    // number gives "-".
    tailNumLab->setText(number.size() >= 4 ? QString("尾号%1").arg(number.right(4)) : "-");
    moneyLab->setText(record.amount.isPresent() ? QString("￥%1").arg(record.amount) : "-");
    timeLab->setText(record.ctime.orElse("-"));
    statusLab->setText(WithdrawalStatus::name(record.status));
}
