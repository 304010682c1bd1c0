#pragma once

#include "platform/Views.h"
#include "records/models/InvestRecordModel.h"

class InvestRecordListNormalCellDelegate : public Listener {
public:
    // A greyed button reports its taps too.
    virtual void investRecordListNormalCellCheckContractWithIndexPath(IndexPath) { }
    virtual void investRecordListNormalCellRepayListWithIndexPath(IndexPath) { }
};

/// The card of one investment.
class InvestRecordListNormalCell : public TableCell {
public:
    InvestRecordListNormalCell();

    static qreal heightFor(const InvestRecordListModel& record);
    void investNormalCellReloadWithModle(const InvestRecordListModel& record);

    Guarded<InvestRecordListNormalCellDelegate> investDelegate;

private:
    // The bands of the card, from the top. Some answer their lowest view, for the next to follow.
    View* addHeading();
    View* addTerms(View* above);
    void addAmounts(View* above);
    View* addButtons();
    void addFootnotes(View* above);

    View* addSeparator(View* above);
    void showTitle(const InvestRecordListModel& record);

    View* m_card;
    ImageView* m_series = nullptr;
    Label* m_nextRepayment = nullptr;
    Label* m_title = nullptr;
    ImageView* m_activity = nullptr;
    Label* m_rate = nullptr;
    Label* m_rewardBadge = nullptr;
    Label* m_term = nullptr;
    Label* m_repayWay = nullptr;
    Label* m_invested = nullptr;
    Label* m_expected = nullptr;
    Label* m_rewardTips = nullptr;
    Button* m_planButton = nullptr;
    Button* m_contractButton = nullptr;
    Label* m_dealTime = nullptr;
    Label* m_worth = nullptr;
    Label* m_lastWorth = nullptr;
};
