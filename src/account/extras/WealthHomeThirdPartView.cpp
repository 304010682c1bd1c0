/*
 * Builds the grid from one list of functions, each with a title, an image and the unread types
 * that light its dot. A position in that list decides the cell, the entry in m_dots and the number
 * given to the delegate. The dots start hidden and change when setNotificationPoint() is called.
 */
#include "account/extras/WealthHomeThirdPartView.h"

#include "Tools/Colors.h"
#include "account/tab/UnreadTypes.h"
#include "core/NumberOfNotificationsManager.h"
#include "platform/Views.h"
#include "ui/UIUpImageButton.h"

namespace {

constexpr int columns = 4;

struct Function {
    QString title;
    QString image;
    QStringList unreadTypes = {};
};

// Reordering these entries also changes the numbers that the delegate receives.
const QList<Function> functions = {
    {"免费充值", "ZupAccount_mfcz@2x"},
    {"免费提现", "ZupAccount_mftx@2x"},
    {"投资记录", "ZupAccount_tjjl@2x"},
    {"资金记录", "ZupAccount_zjjl@2x"},
    {"我的奖励", "ZupAccount_wdjl@2x", UnreadTypes::rewards},
    {"体验金", "ZupAccount_tyj@2x", UnreadTypes::trialMoney},
    {"消息提醒", "ZupAccount_xxtx@2x"},
    {"邀请好友", "ZupAccount_yqhy@2x", UnreadTypes::invitations},
};

} // namespace

WealthHomeThirdPartView::WealthHomeThirdPartView()
{
    for (int index = 0; index < functions.size(); ++index) {
        auto* button = add<UIUpImageButton>(functions[index].title, functions[index].image, scaled(13), Colors::greyAA);
        button->setBackgroundColor(Qt::white);
        button->setBackgroundImage("zup_press_bg.png", Button::Highlighted);
        // Index 5 lies in column 1 and row 1, so its cell starts at a quarter of the width and
        // half of the height. The row relies on whole-number division.
        button->pin().left(widthAnchor() * (index % columns) / columns).width(widthAnchor() / columns);
        button->pin().top(heightAnchor() * (index / columns) / 2).height(heightAnchor() / 2);
        button->onTap = [this, index] { forBtndown(index); };

        m_dots << button->add<ImageView>("new_point@3x");
        m_dots.last()->pin().size(10, 10).centerX(18).centerY(-18);
        m_dots.last()->hide();
    }
    // The last rule is moved up by its own thickness to stay inside the view.
    for (const Anchor& y : {heightAnchor() * 0, heightAnchor() / 2, heightAnchor() - 0.5})
        add(Colors::greyD8)->pin().fillX().top(y).height(0.5);
    // Starts at 1, so only the three inner borders are drawn.
    for (int column = 1; column < columns; ++column)
        add(Colors::greyD8)->pin().fillY().left(widthAnchor() * column / columns).width(0.5);
}

void WealthHomeThirdPartView::setNotificationPoint()
{
    const auto& counts = NumberOfNotificationsManager::shareNumberOfNotificationsManager();
    for (int index = 0; index < functions.size(); ++index)
        m_dots[index]->setVisible(counts.hasAccountEntries(functions[index].unreadTypes));
}

void WealthHomeThirdPartView::forBtndown(int index)
{
    // The counts are cleared before the delegate is told, so it already finds them cleared. The
    // dots are not redrawn by this method itself.
    NumberOfNotificationsManager::shareNumberOfNotificationsManager().clearAccountEntries(functions[index].unreadTypes);
    // The list counts from 0, the delegate from 1.
    if (wthirdDelegate)
        wthirdDelegate->WealthHomeThirdPartViewContentClickWithIndex(index + 1);
}
