#include "records/loan/BianXianFirstView.h"

#include "records/RecordColors.h"
#include "ui/ButtonStyles.h"

namespace {

void underline(View* band)
{
    band->add(RecordColors::border)->pin().fillX().bottom().height(1);
}

} // namespace

BianXianFirstView::BianXianFirstView()
{
    alwaysBounceVertical = true;
    showsScrollIndicator = false;

    const Entry rate = addEntry(addIntroduction(), "变现利率", "%");
    underline(rate.band);
    rateTipsLabel = rate.tip;
    rateTextField = rate.field;
    rateTextField->onBeginEditing = rateTextField->onChanged = rateTextField->onEndEditing = [this] {
        if (bianxianDelegate)
            bianxianDelegate->bianXianMaxMoneyChangeWithRateValueChange();
    };

    const Entry amount = addEntry(addMaximum(rate.band), "变现金额", "元");
    amount.tip->setText("变现金额应小于等于可变现资产价值");
    cashTextField = amount.field;

    auto* confirmButton = add<Button>("确定");
    Styles::defaultStyle(confirmButton);
    confirmButton->pin().fillX(10).below(amount.band, 20).height(45);
    confirmButton->onTap = [this] {
        if (checkInput() && bianxianDelegate)
            bianxianDelegate->bianXianFirstViewConfirmBtnClick();
    };
    setContentEnd(confirmButton, 20);
}

View* BianXianFirstView::addIntroduction()
{
    View* band = add(RecordColors::page);
    titleTipLab =
        band->add<Label>("将您通过Corvenna持有的资产作为权益保障发布借款，从而提前变现", 12, RecordColors::caption);
    titleTipLab->setNumberOfLines(0);
    titleTipLab->setLineSpacing(3);
    titleTipLab->pin().fillX(10).top(9);
    band->pin().fillX().top().wrap(titleTipLab, 10);
    underline(band);
    return band;
}

BianXianFirstView::Entry BianXianFirstView::addEntry(View* above, const QString& name, const QString& unit)
{
    View* band = add();
    View* box = band->add(QColor(Qt::white));
    box->setBorder(1, RecordColors::border);
    box->setCornerRadius(5);
    box->pin().left(80).right(10).top(12).height(36);
    band->add<Label>(QString(name + ':'), 14, RecordColors::caption)->pin().left(10).matchY(box);

    auto* unitLabel = box->add<Label>(unit, 14, Qt::black, Qt::AlignHCenter);
    unitLabel->pin().right().width(36).fillY();
    auto* field = box->add<TextField>("", 14);
    field->setAccessibleName(name);
    field->setKeyboard(TextField::Keyboard::Ascii);
    field->setClearButton(true);
    field->pin().left(10).before(unitLabel).centerY().height(30);
    field->onReturn = [field] { field->endEditing(); };

    band->add<ImageView>("warning_bg")->pin().left(80).below(box, 9).size(13, 13);
    auto* tip = band->add<Label>("", 13, RecordColors::caption);
    tip->setNumberOfLines(0);
    tip->pin().left(97).right(10).below(box, 8);
    band->pin().fillX().below(above).wrap(tip, 12);
    return {band, field, tip};
}

View* BianXianFirstView::addMaximum(View* above)
{
    View* band = add();
    band->pin().fillX().below(above).height(51);
    band->add<Label>("可变现资产价值:", 14, RecordColors::caption)->pin().left(10).fillY();
    canCashValueLabel = band->add<Label>("", 14, QColor(97, 204, 0));
    canCashValueLabel->pin().left(120).right(10).fillY();
    underline(band);
    return band;
}

void BianXianFirstView::bianXianFirstViewAssignValueWithModel(const BianXianFirstModel& model)
{
    titleTipLab->setText(StyledText("将您通过Corvenna持有的资产")
                             .append(QString("（%1）").arg(model.original_show_prj_name), QColor(253, 154, 9))
                             .append("作为权益保障发布借款，从而提前变现！"));
    rateTextField->setText(model.balance_rate.decimal().toFixed(2));
    rateTipsLabel->setText(model.rate_tips);
    showMaximum(model.max_cash_money);
    cashTextField->setText(model.max_cash_money);
}

QString BianXianFirstView::showMaximum(const Text& amount)
{
    const QString text = amount.decimal().toFixed(2);
    canCashValueLabel->setText(StyledText(text).append("元", RecordColors::caption));
    return text;
}

void BianXianFirstView::showRateRefused(bool isRefused)
{
    rateTipsLabel->setTextColor(isRefused ? QColor(Qt::red) : RecordColors::caption);
}

bool BianXianFirstView::checkInput() const
{
    if (rateTextField->text().isEmpty())
        Alert::tell({}, "变现利率不能为空");
    else if (cashTextField->text().isEmpty())
        Alert::tell({}, "变现金额不能为空");
    else
        return true;
    return false;
}
