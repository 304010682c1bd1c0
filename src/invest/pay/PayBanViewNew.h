#pragma once

#include "invest/models/InvestRewardInfoModel.h"
#include "invest/pay/PayBanViewData.h"
#include "invest/pay/PayBanViewDelegate.h"
#include "platform/Views.h"
#include "ui/CustomNumberboardView.h"

class AppCheckBox;
class PayPasswordBoxes;

/// The pay sheet, through which every movement of money takes the six-digit pay password: a card and a digit pad over
/// a dimmed window. It sends nothing itself. A sheet is made for one payment, filled once and shown once.
class PayBanViewNew : public View, private CustomNumberboardDelegate {
public:
    enum Type { Invest, Appointment, Withdrawal, Liquidation };

    explicit PayBanViewNew(Type type);

    // One for each type.
    void reloadPayView(const PayBanViewInvestDataManager& data);
    void reloadAppointPayView(const PayBanViewAppointDataManager& data);
    void reloadDepositPayView(const PayBanViewDepositDataManager& data);
    void reloadRealizationPayView(const PayBanViewRealizationDataManager& data);

    /// Takes the place of any other sheet.
    void show();
    void disShow();
    /// Hides or shows the sheet in place, for a screen that covers it for a while.
    static void hiddenCurrentView(bool hidden);

    // The answers to a password check. They count only while the sheet awaits one.
    /// Good: commits at once.
    void payCommit();
    /// Good: the user may commit.
    void resetCommitButtonColor();
    /// Wrong, or not known: the user types again.
    void resetEmptyPasswdView();

    QAccessible::Role role() const override { return QAccessible::Dialog; }
    bool keyPressed(const QKeyEvent& event) override;

    const Type currentPayType;
    Guarded<PayBanViewDelegate> delegate;

private:
    enum class State { Typing, Checking, Accepted, Closed };

    // The invest card
    void layoutInvestContentView();
    /// Answers the height that is saved when there is no reward to show.
    qreal layoutRewardInfoView(const InvestRewardInfoModel& offer);
    void handleFromRewardViewTap();

    // The other cards
    void layoutAppointContentView(bool isAppointment);
    void layoutRealizationContentView();
    Label* addHeading(const QString& text);
    void addButtons(const QString& commitTitle, qreal inset);

    // What the cards share
    /// A height designed for a screen 480 high, on this screen.
    static qreal units(qreal length);
    View* addRule(View* above, qreal leftInset = 18);
    void layoutPassWdView(View* above, qreal gap);
    Button* addLink(qreal fontSize, const QColor& color, bool isServiceCompact);
    void gotoConcart(const QString& title, bool isServiceCompact);
    void placeCard(qreal height);

    void numberKeyboardInput(const QString& digit) override;
    void numberKeyboardBackspace() override;
    void numberKeyboardHide() override { disShow(); }

    void setState(State state);
    bool isLocked() const { return m_state == State::Checking || m_state == State::Closed; }
    void paybtn();
    bool checkInput() const;
    void PassWordSuccessWithPay();

    State m_state = State::Typing;
    QString passWdText;
    PayBanViewInvestDataManager m_investData;

    View* blackView;
    View* m_card;
    CustomNumberboardView* numberView;
    PayPasswordBoxes* m_boxes = nullptr;
    /// The card's lines of text, from the top.
    QList<Label*> m_lines;
    View* m_rewardRow = nullptr;
    View* m_rewardArrow = nullptr;
    Button* m_commitButton = nullptr;
    AppCheckBox* m_agreementBox = nullptr;
    Button* m_link = nullptr;
    /// The lowest thing on the card.
    View* m_last = nullptr;
};
