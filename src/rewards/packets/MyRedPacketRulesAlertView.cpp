#include "rewards/packets/MyRedPacketRulesAlertView.h"

#include "Tools/Colors.h"
#include "platform/ScrollingText.h"
#include "platform/Views.h"

MyRedPacketRulesAlertView::MyRedPacketRulesAlertView(const QString& ruleContentStr)
    : View(Colors::black(0.28f))
{
    isModal = true;
    const QColor textColor = Colors::grey(84);
    const QColor lineColor = Colors::grey(223);

    View* contentView = add(Colors::background);
    contentView->pin().left(35).width(screenWidth() - 70);
    contentView->setCornerRadius(7);
    contentView->add<Label>("使用规则", 20, textColor, Qt::AlignHCenter)->pin().top().fillX().height(40);

    auto* contentTextView = contentView->add<ScrollingText>(ruleContentStr, scaled(14), textColor, 8);
    contentTextView->pin().top(40).fillX(10);
    const qreal textHeight = std::min(contentTextView->contentSize().height(), 250.0);
    contentTextView->pin().height(textHeight);
    for (const qreal top : {40.0, 40 + textHeight})
        contentView->addLine(lineColor)->pin().top(top).height(1);

    auto* close = contentView->add<Button>("关闭", 18, textColor);
    close->pin().below(contentTextView, 5).fillX().height(30);
    close->onTap = [this] { remove(); };
    contentView->pin().height(textHeight + 80).centerY(-30);
}
