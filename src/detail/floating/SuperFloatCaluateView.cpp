#include "detail/floating/SuperFloatCaluateView.h"

#include "Tools/Colors.h"
#include "platform/Views.h"

SuperFloatCaluateView::SuperFloatCaluateView()
    : View(Qt::white)
{
    const bool isSmallScreen = screenWidth() <= 320;
    const auto addText = [&](const QString& text, const QColor& color = Colors::grey(0x9C)) {
        return add<Label>(text, isSmallScreen ? 7 : 8.5, color);
    };

    View* bar = add(Colors::grey(0xCC));
    bar->setFrame(10, 30, isSmallScreen ? 100 : 120, 0.5);
    addText("当前最新净值 - 项目当前净值")->pin().centerXOn(bar).above(bar, 5);
    addText("项目当前净值")->pin().centerXOn(bar).below(bar, 5);

    View* last = bar;
    for (const char* term : {"÷ 项目天数 x 365天 x 收益分成比例", "(40%)", "- 保障收益率"}) {
        Label* label = addText(term);
        label->pin().after(last, 4).centerYOn(bar);
        last = label;
    }
    addText("(注：如奖励收益率<0% 按奖励收益0%计算)", QColor(0xFF, 0x8D, 0x31))->pin().centerX().bottom(20);
}
