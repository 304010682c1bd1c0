// The pay sheet's frame, its password entry and its commit. The cards are in PayBanViewCards.cpp.

#include "invest/pay/PayBanViewNew.h"

#include "Tools/Colors.h"
#include "core/Keys.h"
#include "invest/pay/PayPasswordBoxes.h"
#include "platform/Notifications.h"
#include "ui/AppCheckBox.h"

#include <QKeyEvent>

// The layout for the type runs between the pins and the closing setState, and the order matters:
// setState writes to m_boxes, which the layout creates, and switches the commit button off if the
// card has one.
PayBanViewNew::PayBanViewNew(Type type)
    : currentPayType(type)
    , blackView(add(Colors::black(0.6f)))
    , m_card(add(Qt::white))
    , numberView(add<CustomNumberboardView>())
{
    isModal = true;
    setFrame(appWindow()->bounds());
    blackView->pin().fill();
    blackView->onTap = [this] { disShow(); };
    m_card->setCornerRadius(10);
    m_card->pin().centerX().width(scaled(280)).top(screenHeight() <= 480 ? 21 : 50);
    numberView->pin().bottom();
    numberView->delegate = this;

    if (type == Invest)
        layoutInvestContentView();
    else if (type == Liquidation)
        layoutRealizationContentView();
    else
        layoutAppointContentView(type == Appointment);
    // A withdrawal card has no commit button, so this notice takes the place of the tap.
    if (type == Withdrawal)
        Notifications::observe(this, Notices::passwordSuccess, [this] { PassWordSuccessWithPay(); });
    setState(State::Typing);
}

// Other sheets are closed before they are removed, which clears their passwords and makes a late
// answer to their checks count for nothing.
void PayBanViewNew::show()
{
    for (PayBanViewNew* other : appWindow()->findAll<PayBanViewNew>()) {
        other->setState(State::Closed);
        other->remove();
    }
    appWindow()->endEditing();
    appWindow()->addSubview(this);
    const auto slideIn = [](View* view, Duration duration) {
        // Starts the view just below the screen: with its top at 50 on a screen 960 high, it
        // begins 910 lower.
        view->setTranslation({0, screenHeight() - view->frame().top()});
        view->animateTranslation({}, duration);
    };
    slideIn(blackView, 300ms);
    slideIn(numberView, 300ms);
    slideIn(m_card, 500ms);
}

// The state changes before the slide, so typing, links and commits are refused at once, although
// the sheet is removed only when the card has left. A second call does nothing.
void PayBanViewNew::disShow()
{
    if (m_state == State::Closed)
        return;
    setState(State::Closed);
    numberView->animateTranslation({0, numberView->frame().height()}, 300ms);
    m_card->animateTranslation({0, screenHeight() - m_card->frame().top()}, 300ms, [this] { remove(); });
}

void PayBanViewNew::hiddenCurrentView(bool hidden)
{
    for (PayBanViewNew* sheet : appWindow()->findAll<PayBanViewNew>())
        sheet->setHidden(hidden);
}

bool PayBanViewNew::keyPressed(const QKeyEvent& event)
{
    if (event.key() == Qt::Key_Escape)
        disShow();
    return true;
}

// The dots are drawn from passWdText, so callers change the text first and the state after it.
// Closing wipes the password and leaves the boxes alone.
void PayBanViewNew::setState(State state)
{
    m_state = state;
    if (state == State::Closed)
        return passWdText.clear();
    m_boxes->setCount(passWdText.size());
    if (m_commitButton)
        m_commitButton->setEnabled(state == State::Accepted);
}

// The sixth digit moves the sheet to Checking, and later digits are ignored. The state is set
// before the host is asked, so even an immediate answer finds it waiting.
void PayBanViewNew::numberKeyboardInput(const QString& digit)
{
    if (m_state != State::Typing)
        return;
    passWdText += digit;
    setState(passWdText.size() == PayPasswordBoxes::length ? State::Checking : State::Typing);
    // The host gets its own copy, as an answer during the call could clear passWdText.
    if (m_state == State::Checking && delegate)
        delegate->payBanViewJudgePayPasswd(this, QString(passWdText));
}

// Also allowed after acceptance, which it takes back: five digits remain and the commit button is
// off again.
void PayBanViewNew::numberKeyboardBackspace()
{
    if (isLocked())
        return;
    passWdText.chop(1);
    setState(State::Typing);
}

// Passes through Accepted because paybtn commits from no other state.
void PayBanViewNew::payCommit()
{
    resetCommitButtonColor();
    paybtn();
}

void PayBanViewNew::resetCommitButtonColor()
{
    if (m_state == State::Checking)
        setState(State::Accepted);
}

void PayBanViewNew::resetEmptyPasswdView()
{
    if (m_state != State::Checking)
        return;
    passWdText.clear();
    setState(State::Typing);
}

// The notice does not say whose password was good. This sheet's own was if its host has just accepted it.
void PayBanViewNew::PassWordSuccessWithPay()
{
    paybtn();
}

void PayBanViewNew::paybtn()
{
    if (m_state != State::Accepted || !checkInput())
        return;
    // Copied first, because disShow clears passWdText. Closing before the host is told also stops
    // a second commit.
    const QString password = passWdText;
    disShow();
    if (delegate)
        delegate->payBanViewDidClickedCommitPay(this, password);
}

bool PayBanViewNew::checkInput() const
{
    // A card without an agreement box counts as agreed.
    const bool agrees = !m_agreementBox || m_agreementBox->isSelected();
    if (!agrees)
        Alert::tell({}, "请选择同意协议，才能进行下一步操作");
    return agrees;
}

void PayBanViewNew::gotoConcart(const QString& title, bool isServiceCompact)
{
    // During the check the payment could go through behind the agreement.
    if (isLocked() || !delegate)
        return;
    // From "《A》和" this takes "《A" and then drops the first bracket, leaving "A".
    const QString name = title.section("》", 0, 0).mid(1);
    if (!(isServiceCompact ? delegate->payBanViewdidGoToServiceCompact(this, name)
                           : delegate->payBanViewdidGoToCompact(this, name)))
        return;
    hide();
    Notifications::observe(this, Notices::payBanHiddenShow, [this] { setHidden(false); });
}
