/*
 * Builds the yield popup from top to bottom in the constructor: head, explanation, formula row and
 * notice, with separators between them. The add functions return the view under which the next
 * part is hung, so their order is the order on screen. Taps on the close button and on the formula
 * row go to the delegate, which does the closing and the sliding.
 */
#include "detail/floating/SuperEarnExplainView.h"

#include "Tools/Colors.h"
#include "platform/Views.h"

SuperEarnExplainView::SuperEarnExplainView()
    : View(Qt::white)
{
    setCornerRadius(5);
    View* line = addSeparator(addHead(), 0);
    line = addSeparator(addExplanation(line), 7);
    line = addSeparator(addFormulaRow(line), 0);

    auto* notice =
        add<Label>("温馨提示:\n1、产品净值每周公布一次;\n2、投资Lumeo项目后可在账户投资记录中查看当前最新净值;", 13,
                   Colors::grey(0xAB));
    notice->setNumberOfLines(0);
    notice->setLineSpacing(5);
    notice->pin().fillX(15).below(line, 10);
}

View* SuperEarnExplainView::addHead()
{
    auto* title = add<Label>("预期年化收益率说明", boldFont(screenWidth() > 320 ? 18 : 16));
    // The left margin of 40 leaves room for the close button, which ends at 26.5.
    title->pin().left(40).right().top().height(50);
    Button* close = Button::withImage("zup_nav_return", "关闭");
    addSubview(close);
    close->touchMargin = 13;
    close->pin().left(13).centerYOn(title).size(13.5, 13.5);
    // The delegate is tested at the tap because the host can set it only after this constructor
    // has run.
    close->onTap = [this] {
        if (delegate)
            delegate->superEarnExplainViewDidDismiss();
    };
    return title;
}

View* SuperEarnExplainView::addExplanation(View* above)
{
    // The rate is read once, here, so the host has to store it before creating the popup; a later
    // change does not reach the labels.
    const QString guaranteed = defaults().text(guaranteedRateKey);
    // Only %1 is replaced and the last percent sign stays as text: a stored "8" gives "预期年化收益率8%".
    auto* rate = add<Label>(QString("预期年化收益率%1%").arg(guaranteed), 14, Colors::orange);
    rate->pin().left(15).below(above, 10).height(20);
    add<Label>("+", 10, Colors::orange)->pin().after(rate, 1).top(rate->topEdge()).size(10, 10);

    auto* parts = add<Label>(QString("即: 保障收益率%1% + 到期奖励收益率").arg(guaranteed), 13, Colors::grey(0xA8));
    parts->setShrinksToFit(true);
    parts->pin().fillX(15).below(rate, 3).height(20);

    auto* text = add<Label>(
        "奖励收益率为项目借款人额外回报投资人，根据借款所投资的金融产品到期时的收益高低，回馈给投资人的收益率。\n"
        "奖励规则为本项目到期时的最新产品净值（当前最新净值）与本项目募集结束后去投资时的产品净值（当前净值）清算后得到"
        "的收益率去除保障收益率。",
        13, Colors::grey77);
    text->setNumberOfLines(0);
    text->setLineSpacing(5);
    text->pin().fillX(15).below(parts, 4);
    // The lowest label is returned, so the separator moves down with however many lines the text
    // takes.
    return text;
}

View* SuperEarnExplainView::addFormulaRow(View* above)
{
    View* row = add();
    row->pin().fillX().below(above).height(43);
    auto* icon = row->add<ImageView>("zup_finance_ calculation");
    icon->pin().left(15).centerY().size(12.5, 12);
    auto* title = row->add<Label>("奖励收益率如何计算？", 13);
    title->pin().after(icon, 5).fillY();
    row->add<ImageView>("zup_finance_rightjiantou")->pin().right(15).centerY().size(7, 11.5);
    // The whole row is the tap target, so it takes over the title's text as its accessible name.
    row->setAccessibleName(title->text());
    row->onTap = [this] {
        if (delegate)
            delegate->superEarnExplainViewDidClickedEarnCaluateDetail();
    };
    return row;
}

// The gap is 0 below the head and the formula row, whose fixed heights already hold their spacing,
// and 7 below the free-running text.
View* SuperEarnExplainView::addSeparator(View* above, qreal gap)
{
    View* line = addLine(Colors::greyE2);
    line->pin().fillX(13).below(above, gap);
    return line;
}
