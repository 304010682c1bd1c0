/*
 * Declares the card and the delegate that hears of its taps. A list asks heightFor for the row's
 * height, sets investDelegate and fills the card through the reload method; the cell then reports
 * its index path with each operation. The open state of the tip is passed in at every reload,
 * since the cell does not keep it for a record.
 */
#pragma once

#include "records/TimelineCell.h"
#include "records/models/InvestRecordModel.h"

class CustomProgress;

class InvestRecordListYuShouCellDelegate : public Listener {
public:
    virtual void investRecordListYuShouCellBianXianWithIndexPath(IndexPath) { }
    /// The tip has been opened or closed.
    virtual void investRecordListYuShouCellQuestionClickWithIndexPath(IndexPath) { }
    virtual void investRecordListYuShouCellLookOrderContractWithIndexPath(IndexPath) { }
    virtual void investRecordListYuShouCellRepayListWithIndexPath(IndexPath) { }
};

/// The card of one pre-sale investment.
class InvestRecordListYuShouCell : public TimelineCell {
public:
    InvestRecordListYuShouCell();

    // Static, so the height can be had without a cell. A change to the layout has to be repeated
    // in it.
    static qreal heightFor(const InvestRecordListModel& record);
    // Leaving out the last argument closes the tip, so the caller must pass true to keep it open
    // across a reload.
    void investYuShouCellReloadWithModle(const InvestRecordListModel& record, bool isFirstItemFlag,
                                         bool isAppearEarnViewFlage = false);

    Guarded<InvestRecordListYuShouCellDelegate> investDelegate;
    /// Whether the tip about the combined return is open.
    bool isZongHeShouYiViewAppear = false;

private:
    void addDates();
    void addHeading();
    void addFigures();
    void addTip();
    void showHeading(const InvestRecordListModel& record);
    void showTip(bool isOpen, Duration duration);
    // Answers an action that calls the given delegate method with the current index path.
    Action reporting(void (InvestRecordListYuShouCellDelegate::*operation)(IndexPath));

    Label* appointDateValueLbl = nullptr;
    Label* dealDateValueLbl = nullptr;
    Label* productTypeLbl = nullptr;
    Label* prjName = nullptr;
    ImageView* icon_can_transfer_view = nullptr;
    ImageView* icon_activity_view = nullptr;
    Label* statusName = nullptr;
    CustomProgress* pro = nullptr;
    /// Above the three figures.
    QList<Label*> m_captions;
    Label* investMoneyValueLbl = nullptr;
    Label* timeLimitValueLbl = nullptr;
    Label* expectedInterestValueLbl = nullptr;
    Button* ques_mark = nullptr;
    ImageView* quesmarkView = nullptr;
};
