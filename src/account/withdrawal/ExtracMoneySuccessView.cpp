/*
 * Shows an accepted withdrawal and passes the tap on its button to the delegate. The arrival text
 * comes by notification and not through the constructor, so the view must exist before moneyTime
 * is posted.
 */
#include "account/withdrawal/ExtracMoneySuccessView.h"

#include "Tools/Colors.h"
#include "account/InsurerNote.h"
#include "platform/Notifications.h"
#include "ui/ButtonStyles.h"

ExtracMoneySuccessView::ExtracMoneySuccessView()
    : WithdrawalOutcomeView("zupSuccessIcon@2x.png", "提现完成")
{
    Label* caption = addNote("到账提醒", m_title, 20, Qt::AlignLeft);
    Label* time = addNote({}, caption, 0, Qt::AlignLeft);
    // The label is empty until this runs; a later post replaces the text.
    Notifications::observe(this, moneyTime,
                           [time](const QJsonObject& userInfo) { time->setText(userInfo["Time"].toString()); });

    auto* note = add<InsurerNote>(InsurerNote::shield, QSizeF(15, 15), 13, Colors::green);
    note->pin().centerX().below(time, 25);

    auto* done = add<Button>("确定");
    Styles::OrangeStyle(done);
    done->pin().fillX(20).below(note, 13).height(50);
    done->onTap = [this] {
        if (delegate)
            delegate->exteacMoneySuccessDidExit();
    };
}
