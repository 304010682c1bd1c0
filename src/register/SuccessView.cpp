/*
 * Lays out a picture, a few lines of text and one button at fixed distances from the top, and
 * passes a tap on the button to the delegate.
 */
#include "register/SuccessView.h"

#include "Tools/Colors.h"
#include "platform/Views.h"

SuccessView::SuccessView(const QString& money)
    : View(Colors::bar)
{
    add<ImageView>("zup_account_getmoney_success")->pin().size(60, 60).top(50).centerX();
    add<Label>("恭喜您，注册成功!", 18, Colors::green, Qt::AlignHCenter)->pin().top(125).fillX().height(30);

    const auto addText = [this](const StyledText& text, qreal top) {
        auto* line = add<Label>(text, 15, Colors::grey88, Qt::AlignHCenter);
        line->pin().top(top).fillX(8).height(20);
        // The lines have a fixed height and width, so text too long for them is made smaller.
        line->setShrinksToFit(true);
    };
    // Only the amount and its unit are orange; the appended words keep the label's colour.
    addText(StyledText(money + "元", Colors::orange).append("体验金已经发到您的账户"), 205);
    addText("请在账户下体验金应用中查看!", 235);
    addText("首次完成充值(注册完成后48小时内)≥1000元,", 290);
    addText(StyledText("即送满减券一张(满1000减20)").style(1, 6, Colors::orange), 320);

    auto* button = add<Button>("我知道了", 15, Colors::grey88);
    button->pin().top(365).fillX(20).height(40);
    button->setBackgroundColor(Qt::white);
    button->setCornerRadius(4);
    button->setBorder(0.5, Colors::grey88);
    button->onTap = [this] {
        // Without a delegate a tap does nothing.
        if (delegat)
            delegat->GoView();
    };
}
