#include "detail/floating/SuperFloatCaluateView.h"

#include "Tools/Colors.h"
#include "platform/Views.h"

SuperFloatCaluateView::SuperFloatCaluateView()
    : View(Qt::white)
{
    // The formula is read at a size that can be read: what follows the fraction wraps beside it.
    const qreal fontSize = screenWidth() <= 320 ? 11 : 12;
    const auto addText = [&](const QString& text, const QColor& color = Colors::grey(0x9C)) {
        return add<Label>(text, fontSize, color);
    };

    Label* numerator = addText("当前最新净值 - 项目当前净值");
    View* bar = add(Colors::grey(0xCC));
    bar->setFrame(10, 30, numerator->naturalSize().width(), 0.5);
    numerator->pin().centerXOn(bar).above(bar, 5);
    addText("项目当前净值")->pin().centerXOn(bar).below(bar, 5);

    Label* terms = addText("÷ 项目天数 x 365天 x 收益分成比例 (40%) - 保障收益率");
    terms->setNumberOfLines(0);
    terms->pin().after(bar, 6).right(10).centerYOn(bar);
    addText("(注：如奖励收益率<0% 按奖励收益0%计算)", QColor(0xFF, 0x8D, 0x31))->pin().centerX().bottom(20);
}
