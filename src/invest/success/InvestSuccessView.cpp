/*
 * Builds the page from top to bottom: a picture and a title, a line with two dated dots, and two
 * buttons. Each part is pinned to the one above it, so changing one gap moves what follows. The
 * view takes no decision of its own: a tap goes to the delegate with the button's name.
 */
#include "invest/success/InvestSuccessView.h"

#include "Tools/Colors.h"
#include "platform/Views.h"

InvestSuccessView::InvestSuccessView(const InvestPayModel& model, InvestSuccessDelegat* delegat)
{
    using Name = InvestSuccessDelegat::ButtonName;
    // On a low screen the gaps shrink, so that the buttons stay above the red packet's.
    const qreal gap = std::min(1.0, (screenHeight() - 350) / 300);

    setBackgroundColor(Colors::greyF0);
    auto* picture = add<ImageView>("zup_finance_investsuccess");
    picture->pin().centerX().top(75 * gap);
    auto* title = add<Label>("投资成功!", boldFont(20), Colors::green);
    title->pin().centerX().below(picture, 22 * gap).height(25);

    View* timeLine = add(Colors::green);
    timeLine->pin().fillX().below(title, 36 + 78 * gap).height(1);
    addMilestone(timeLine, screenWidth() / 3 - 10 + scaled(4), "开始计息", model.date_incoming);
    addMilestone(timeLine, screenWidth() * 2 / 3 + 10 - scaled(4), "回款本金和收益", model.date_first_repayment);

    const auto addButton = [&](const QString& text, const QColor& color, Name name) {
        auto* button = add<Button>(text, 16);
        button->setBackgroundColor(color);
        button->setCornerRadius(5);
        // The squared factor closes this gap faster than the others: at a height of 480, gap is
        // 0.43, which gives about 50 here instead of 68.
        button->pin().size((screenWidth() - 30) / 2, 45).below(timeLine, 36 + 75 * gap * gap);
        button->onTap = tiedTo(delegat->lifetime(), [=] { delegat->ButtionName(name); });
        return button;
    };
    addButton("继续投资", Colors::orange, Name::continueInvestbtnClicked)->pin().left(10);
    Button* account = addButton("查看账户", Colors::grey(0xBE), Name::checkAccountbtnClicked);
    account->pin().right(10);
    // Both buttons share one top and one height, so either can mark where the content ends.
    setContentEnd(account, 20);
}

// `x` is the centre of the dot, not its left edge.
void InvestSuccessView::addMilestone(View* timeLine, qreal x, const QString& caption, const QString& date)
{
    View* dot = add(Colors::green);
    dot->setCornerRadius(scaled(4));
    dot->pin().size(scaled(8), scaled(8)).left(x - scaled(4)).centerYOn(timeLine);
    add<Label>(caption, 13, Colors::grey(0x58))->pin().centerXOn(dot).centerY(dot->centerYAnchor() - 26);
    add<Label>(date, 13, Colors::grey88)->pin().centerXOn(dot).centerY(dot->centerYAnchor() + 26);
}
