#pragma once

#include "records/StatusCountTable.h"
#include "ui/DropMenuTopBarView.h"

class DropMenuOverlay;

class InvestRecordViewDelegate : public Listener {
public:
    /// A product family was chosen, perhaps the same one again; `type` is its "prj_type".
    virtual void investRecordViewRefreshDataWithType(const QString& type) = 0;
    virtual void investRecordViewCellDidSelectWithIndexPath(const StatusCountTable::Row& row) = 0;
};

/// The counts per status, under a menu of product families.
class InvestRecordView : public View, private DropMenuTopBarViewDelegate {
public:
    InvestRecordView();

    /// The chosen family's "prj_type".
    QString familyCode() const;

    Guarded<InvestRecordViewDelegate> investDelegate;
    StatusCountTable* const contentTable;

private:
    void DropMenuTopBarButtonClickWithShowNavPopViewFlag(bool show) override;
    void menuChooseRow(int row);
    void resetRows();

    int selectedRow = 0;
    DropMenuTopBarView* dropTopView;
    DropMenuOverlay* popMenuView;
};
