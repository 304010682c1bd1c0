/*
 * Builds a scrolling page from top to bottom: a white panel with a picture and three stages, then
 * two buttons. Each button is pinned below the view before it, and the last one sets the end of
 * the content. Taps go on to successDelegate.
 */
#include "records/loan/BianXianSuccessView.h"

#include "records/RecordColors.h"
#include "ui/ButtonStyles.h"

BianXianSuccessView::BianXianSuccessView(const BianXianSuccessModel& successModel)
{
    setBackgroundColor(RecordColors::page);
    alwaysBounceVertical = true;
    View* stages = addStages(successModel.msg);

    auto* account = add<Button>("查看账户");
    Styles::baseStyle(account);
    const QColor green{117, 209, 51};
    account->setBackgroundColor(green);
    account->setBorder(1, green);
    account->pin().fillX(10).below(stages, 10).height(50);
    account->onTap = [this] {
        // Tested at the tap, not while building, because the delegate is assigned after the
        // constructor has run.
        if (successDelegate)
            successDelegate->checkAccount();
    };

    auto* again = add<Button>("继续发起变现");
    Styles::defaultStyle(again);
    again->pin().fillX(10).below(account, 20).height(50);
    again->onTap = [this] {
        if (successDelegate)
            successDelegate->continueTransfer();
    };
    setContentEnd(again, 20);
}

View* BianXianSuccessView::addStages(const QString& headline)
{
    View* panel = add(QColor(Qt::white));
    panel->pin().fillX().top().height(210);
    panel->add(Colors::grey(234))->pin().fillX().bottom().height(1);
    auto* picture = panel->add<ImageView>("step_one");
    picture->setFrame(20, 3, 42, 183);

    const QColor grey = Colors::grey(109);
    // The top of the next line. addLine moves it on by the line's height of 20 and the gap, so the
    // order of the calls is the order on screen. A stage takes 20 + 3 + 20 + 20 = 63: the titles
    // start at 20, 83 and 146, and the last text ends at 189, within the panel's 210.
    qreal top = 20;
    const auto addLine = [&](const QString& text, qreal fontSize, const QColor& color, qreal gap) {
        auto* label = panel->add<Label>(text, fontSize, color);
        label->setShrinksToFit(true);
        label->pin().after(picture, 30).right(5).top(top).height(20);
        top += 20 + gap;
    };
    const auto addStage = [&](const QString& title, const QColor& color, const QString& text) {
        addLine(title, 16, color, 3);
        addLine(text, 11, grey, 20);
    };
    addStage(headline, QColor(19, 111, 223), "您的变现借款申请已发布成功");
    addStage("等待募集完成", grey, "正在等待其他出借人投资");
    addStage("资金到账", grey, "资金一旦募集完成，将立即转入您的资金账户");
    return panel;
}
