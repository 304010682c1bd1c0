#pragma once

#include "records/TimelineCell.h"
#include "records/models/TransferRecordModel.h"

class CustomProgress;

class TransferRecordListCellDelegate : public Listener {
public:
    virtual void transferRecordListCellCheckContractWithIndexPath(IndexPath) { }
    virtual void transferRecordListCellRepayListWithIndexPath(IndexPath) { }
    /// "立即变现" or "取消变现".
    virtual void transferRecordListCellBianXianWithIndexPath(IndexPath) { }
};

/// The card of one holding in a liquidation list.
class TransferRecordListCell : public TimelineCell {
public:
    TransferRecordListCell();

    static qreal heightFor(const TransferRecordListModel& holding);
    void transferRecordListCellReloadWithModel(const TransferRecordListModel& holding, bool isFirstItemFlag);

    Guarded<TransferRecordListCellDelegate> transferDelegate;

private:
    /// A value under its caption.
    struct Figure {
        void show(const QString& title, const StyledText& text) const;

        Label* caption = nullptr;
        Label* value = nullptr;
    };

    Figure addFigure(int column, qreal top);
    void connectButton(Button* button, void (TransferRecordListCellDelegate::*operation)(IndexPath));

    Label* dateDealValueLbl;
    Label* productTypeLbl;
    CustomProgress* pro;
    Figure m_rate, m_term, m_count, m_cashAmount;
    Label* nextRepayValueLbl;
};
