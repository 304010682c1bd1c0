#pragma once

#include "invest/InvestSequence.h"
#include "platform/Views.h"

class AmountEntry;
class CountDownTimeView;

/// What a detail screen hands its invest bar.
struct InvestOperateShareManager {
    enum Look { BalanceTooLow, AmountEntry, Countdown, Closed, ClosedWithStatus };

    int operateShareType = Closed;
    /// The amount range.
    QString investNorm;
    FinancialDetailModel detailModel;
    /// The stack that holds the bar, and on which it pushes its screens.
    QPointer<NavigationController> currentVisibleNavVC;
    /// A promotion, whose amount is fixed to `activityNum`.
    bool isFromDoubleOne = false;
    QString activityNum;
};

/// The bar at the bottom of a project's detail, from which the user invests. It shows nothing until it is configured.
///
///     m_bar = navigationController()->view()->add<InvestOperateShareView>();   // it pins itself to the bottom
///     m_bar->endWith(this);
///     m_bar->reloadShareView({model.operateShareType(), model.investNorm(), model, navigationController()});
///
/// Its keypad, its dialogs, its pay sheet and its pending answers end with it.
class InvestOperateShareView : public View {
public:
    static constexpr qreal barHeight = 49;
    /// The tag that a bar starts with, and the one for a detail that was opened from another detail.
    static constexpr int detailTag = 1314520;
    static constexpr int nestedDetailTag = 1314521;

    InvestOperateShareView();
    ~InvestOperateShareView() override;

    void reloadShareView(const InvestOperateShareManager& manager);

    // For the bars on the screen's navigation stack.
    static void hiddenOperateShareView(bool hidden, ViewController* currentVC);
    /// True also when there is none.
    static bool operateShareViewIsHidden(ViewController* currentVC);
    static void removeOperateShareViewFromCurrentVC(ViewController* currentVC);

protected:
    void hideEvent(QHideEvent* event) override;

private:
    View* addLook(const QColor& background);
    void buildAmountEntry();
    void buildCountdown();
    void buildBalanceTooLow();

    void showLook(View* look);
    void showAmountEntry();
    void setAmount(const QString& amount);
    void countdownEnded();
    void setEditing(bool editing);

    void clickTouziButton();
    void tenderRemindBtnClicked();

    InvestOperateShareManager m_manager;
    InvestOperateNetworkController investMeshCC;
    InvestSequence m_sequence{investMeshCC};

    QList<View*> m_looks;
    View* m_entryLook = nullptr;
    View* m_countdownLook = nullptr;
    View* m_lowBalanceLook = nullptr;
    View* m_closedLook = nullptr;
    AmountEntry* m_amount = nullptr;
    View* m_cover = nullptr;
    Label* m_coverAmount = nullptr;
    Label* m_range = nullptr;
    Label* m_changeHint = nullptr;
    Button* m_investButton = nullptr;
    CountDownTimeView* m_countdown = nullptr;
    Button* m_remindButton = nullptr;
    Label* m_closedText = nullptr;
    QPointer<View> m_blackView;
};
