#include "records/TimelineCell.h"

#include "records/RecordColors.h"
#include "ui/ButtonStyles.h"

namespace {

constexpr qreal dotTop = 9;

} // namespace

TimelineCell::TimelineCell(qreal dotSize)
{
    setBackgroundColor(RecordColors::page);
    highlightsWhenPressed = false;

    View* dot = add(RecordColors::timeline);
    dot->setFrame(6, dotTop, dotSize, dotSize);
    dot->setCornerRadius(dotSize / 2);
    roundLineVi = add(RecordColors::timeline);
    roundLineVi->pin().width(1).centerXOn(dot).fillY();

    whiteBackView = add(QColor(Qt::white));
    whiteBackView->setBorder(1, RecordColors::border);
    whiteBackView->pin().left(cardLeft).right(10).top(cardTop).bottom();
}

void TimelineCell::setIsFirst(bool isFirst)
{
    roundLineVi->pin().top(isFirst ? dotTop : 0);
}

void TimelineCell::addButtons(View* above, qreal gap, qreal height)
{
    checkContractBtn = whiteBackView->add<Button>("查看合同", 15);
    checkContractBtn->pin().left(10).right(whiteBackView->centerXAnchor() - 2.5).below(above, gap).height(height);
    repayListBtn = whiteBackView->add<Button>("还款列表", 15);
    repayListBtn->pin().after(checkContractBtn, 5).right(10).matchY(checkContractBtn);
    transferBtn = whiteBackView->add<Button>("立即变现", 15);
    transferBtn->pin().fillX(10).below(checkContractBtn, 5).height(height);
    Styles::defaultStyle(transferBtn);
}

void TimelineCell::showAvailable(Button* button, bool isAvailable)
{
    (isAvailable ? Styles::investRecordGreenStyle : Styles::newGrayStyle)(button);
}
