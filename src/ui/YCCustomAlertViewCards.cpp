// The fixed cards of YCCustomAlertView.

#include "Tools/Colors.h"
#include "platform/Text.h"
#include "platform/Views.h"
#include "ui/YCCustomAlertView.h"

namespace {

const QColor informationTitleColor("#48A8EA");
const QColor successColor(50, 153, 0);
const QColor remarkColor = Colors::grey(143);
const QColor ruleColor = Colors::grey(162);
const QColor cancelColor = Colors::grey(190);

// The "version" key serves as a card's title, as in realNameTexts(), and as the version number on
// the update card, where it follows the V.
QString titleIn(const QJsonObject& texts)
{
    return Text::from(texts["version"]);
}

QString remarkIn(const QJsonObject& texts)
{
    return Text::from(texts["iphone_remark"]);
}

} // namespace

// Stacks the card from top to bottom: heading, money, comment, line, rules, line, button. Each
// piece is pinned below the one before it, so a comment or rule text that takes more height pushes
// the rest down; a new piece has to be linked into this chain at both ends.
YCCustomAlertView* YCCustomAlertView::initWithRegister(const QJsonObject& texts)
{
    auto* dialog = new YCCustomAlertView(30);
    View* card = dialog->m_card;
    // Widens the gaps of the upper part on screens wider than 320. At 560 the factor is (560 + 80)
    // / 320 = 2, so a gap of 5 becomes 10; at 320 or less it stays 1.
    const qreal spread = screenWidth() > 320 ? (screenWidth() + 80) / 320 : 1;

    View* heading = card->add();
    auto* icon = heading->add<ImageView>("yccustomalert_success_second");
    icon->setFrame(0, 0, 40, 40);
    auto* title = heading->add<Label>("恭喜,注册成功!", scaled(20), successColor);
    title->pin().after(icon, 5).centerYOn(icon);
    heading->pin().top(15).height(40).wrapX(title).centerX();

    Label* money = dialog->addTitle(QString("获得%1元体验金").arg(Text::from(texts["money"])), scaled(18), Qt::black);
    money->pin().below(heading, 5 * spread).height(scaled(22));
    View* comment = dialog->addText(Text::from(texts["comment"]), scaled(16), ruleColor, 30, Qt::AlignHCenter, 100);
    comment->pin().below(money, 5 * spread);

    View* upperLine = card->addLine(ruleColor);
    upperLine->pin().below(comment, 8 * spread);
    View* rules = dialog->addText(Text::from(texts["rule"]), scaled(12), ruleColor, 10, Qt::AlignLeft, scaled(110), 4);
    rules->pin().below(upperLine, 8);
    View* lowerLine = card->addLine(ruleColor);
    lowerLine->pin().below(rules, 8);

    dialog->m_onlyButton = dialog->addButton("我知道啦", 15, Colors::orange, dialog->closing(Result::Sure));
    dialog->m_onlyButton->pin().fillX(20).below(lowerLine, 8).height(33);
    dialog->finishCard(dialog->m_onlyButton, 8, 0);
    return dialog;
}

// With no button below it, the remark is the last piece and goes to finishCard(). A tap is only
// passed on to the delegate: the handler does not close the dialog itself.
YCCustomAlertView* YCCustomAlertView::initWithInformation(const QJsonObject& texts)
{
    auto* dialog = new YCCustomAlertView(30);
    dialog->addIcon("zup_finance_tanchaung", 29.5, 20);
    dialog->addTitle(titleIn(texts), scaled(15), informationTitleColor)->pin().top(60).height(25);
    View* text = dialog->addText(remarkIn(texts), scaled(12), remarkColor, 20, Qt::AlignLeft);
    text->pin().top(95);
    dialog->finishCard(text, 30, 30);

    dialog->onTap = [dialog] {
        if (dialog->customAlertDelegate)
            dialog->customAlertDelegate->didselectedCancel();
    };
    // It overhangs the card's corner, so it is the dialog's own subview.
    auto* mark = dialog->add<ImageView>("zup_finance_safecanle");
    mark->setAccessibleName("关闭");
    // Copies the dialog's handler, so this has to come after dialog->onTap is set; earlier the
    // copy would be empty.
    mark->onTap = dialog->onTap;
    mark->pin().size(23, 23).centerX(dialog->m_card->rightEdge()).centerY(dialog->m_card->topEdge());
    return dialog;
}

YCCustomAlertView* YCCustomAlertView::initWithLoginPassword()
{
    auto* dialog = new YCCustomAlertView(20);
    auto* field = dialog->m_password = dialog->m_card->add<TextField>("请输入登录密码", 16);
    field->setSecure(true);
    field->setBorder(0.5, Colors::greyD8);
    // The icon inside the field spans x from 10 to 10 + 17 = 27, so a padding of 40 leaves 13
    // points between it and the text.
    field->setPadding(40);
    field->pin().fillX(30).top(40).height(50);
    field->add<ImageView>("tyj_account_setting_loginpassword", ContentMode::AspectFit)->setFrame(10, 15, 17, 20);

    using Delegate = YCCustomAlertViewDelegate;
    Button* ok = dialog->addButton("确定", 17, Colors::orange, dialog->reporting(&Delegate::didselectedOkbutton));
    Button* cancel = dialog->addButton("取消", 17, cancelColor, dialog->reporting(&Delegate::didselectedcanclebutton));
    dialog->placeSideBySide(ok, cancel, field->bottomEdge() + 15, 45, 30, 15);
    dialog->finishCard(ok, 41, 30);
    return dialog;
}

// Null for a card without a password field; of the cards built here only initWithLoginPassword()
// sets one.
QString YCCustomAlertView::password() const
{
    return m_password ? m_password->text() : QString();
}

YCCustomAlertView* YCCustomAlertView::initWithFinacialGoldAlertView()
{
    auto* dialog = new YCCustomAlertView(30);
    dialog->addIcon("zup_account_getmoney_success", 40, 30);
    dialog->addTitle("收益提取成功!", 16, Qt::black)->pin().top(90).height(20);
    dialog->m_onlyButton = dialog->addButton("确认", 16, Colors::orange, dialog->closing(Result::None));
    dialog->m_onlyButton->pin().fillX(20).top(130).height(40);
    dialog->finishCard(dialog->m_onlyButton, 30, 30);
    return dialog;
}

YCCustomAlertView* YCCustomAlertView::initWithUpdateAlertView(const QJsonObject& texts)
{
    auto* dialog = new YCCustomAlertView(30);
    View* card = dialog->m_card;
    const bool isNarrow = screenWidth() <= 320;

    auto* header = card->add<ImageView>("zupUpdateMsgHead");
    // Three header heights: 40 up to a width of 320, 45 up to 375 and 52 beyond. The version and
    // the caption have fixed tops that do not follow the header's edge, so change them together.
    header->pin().fillX().top().height(isNarrow ? 40 : screenWidth() > 375 ? 52 : 45);
    auto* version = card->add<Label>(QString("更新版本: V%1").arg(titleIn(texts)), scaled(12));
    version->pin().fillX(30).top(isNarrow ? 46.5 : 66.5).height(20);
    auto* caption = card->add<Label>("更新内容:", scaled(12));
    caption->pin().fillX(30).top(isNarrow ? 70 : 94).height(20);
    View* notes = dialog->addText(remarkIn(texts), scaled(12), Qt::black, 30, Qt::AlignLeft, 150 + scaled(15), 9);
    notes->pin().below(caption, 6);

    const auto addChoice = [dialog](const QString& title, const QColor& color, const Picture& picture, Result result) {
        Button* button = dialog->addButton(title, scaled(13), {}, dialog->closing(result));
        button->setTitleColor(color);
        button->setBackgroundImage(picture);
        button->setCornerRadius(0);
        return button;
    };
    Button* cancel = addChoice("取消", Colors::grey66, "zupUpdateMsgLeft", Result::Cancel);
    Button* update = addChoice("更新", Colors::orange, "zupUpdateMsgRight", Result::Sure);
    dialog->placeSideBySide(cancel, update, notes->bottomEdge() + 23, scaled(44), 0, 0);
    dialog->finishCard(update, 0, 50, 64);
    // Read after finishCard(), once the card has been laid out. With its top at 80 the radius is
    // 5, at 64 or less it is 10.
    card->setCornerRadius(card->frame().top() > 64 ? 5 : 10, true);
    return dialog;
}

// Uses the two keys that titleIn() and remarkIn() read, so the result can be handed straight to
// initWithRealNameAlertView().
QJsonObject YCCustomAlertView::realNameTexts()
{
    return {{"version", "温馨提示"}, {"iphone_remark", "充值成功后系统自动进行实名认证!"}};
}

YCCustomAlertView* YCCustomAlertView::initWithRealNameAlertView(const QJsonObject& texts)
{
    auto* dialog = new YCCustomAlertView(30);
    dialog->m_backdrop->setBackgroundColor(Colors::black(0.36f));
    dialog->addTitle(titleIn(texts), scaled(15), Qt::black)->pin().top(24).height(25);
    View* text = dialog->addText(remarkIn(texts), scaled(12), remarkColor, 20);
    text->pin().top(72);

    // Both buttons close with Result::Cancel, so customAlterGoName() is what tells the delegate
    // that the user wants to recharge. The delegate is looked up after closeAs(), which therefore
    // must leave the dialog alive until this handler returns.
    Button* recharge = dialog->addButton("现在去充值", scaled(15), Colors::orange, [dialog] {
        dialog->closeAs(Result::Cancel);
        if (dialog->customAlertDelegate)
            dialog->customAlertDelegate->customAlterGoName();
    });
    Button* cancel = dialog->addButton("取消", scaled(15), cancelColor, dialog->closing(Result::Cancel));
    dialog->placeSideBySide(recharge, cancel, text->bottomEdge() + 17, scaled(33), 20, 10);
    dialog->finishCard(cancel, 18, 50, 64);
    return dialog;
}

// Takes a fixed frame, top 100 and height 204, where the other cards call finishCard(), so a
// longer remark does not make this card grow.
YCCustomAlertView* YCCustomAlertView::initWithsafeensureAlertView(const QJsonObject& texts)
{
    auto* dialog = new YCCustomAlertView(40);
    // Starts with its left edge on the screen's right edge, out of view until it is moved to the
    // left.
    dialog->m_backdrop->pin().left(screenWidth());
    dialog->addIcon("zup_finance_tanchaung", 29.5, 20);
    dialog->addTitle(titleIn(texts), scaled(15), informationTitleColor)->pin().top(66).height(25);
    dialog->addText(remarkIn(texts), scaled(12), remarkColor, 20, Qt::AlignHCenter, 80)->pin().top(114);
    dialog->m_card->pin().top(100).height(204);
    return dialog;
}
