#pragma once

#include "account/models/MoneyRecordModels.h"
#include "ui/DropMenuOverlay.h"
#include "ui/DropMenuTopBarView.h"
#include "ui/Pager.h"

/// The fund flows of a pager, under a filter by kind. Choosing a kind starts the pager again with that "status".
class IncomeRecordView : public View, private DropMenuTopBarViewDelegate {
public:
    explicit IncomeRecordView(Pager<IncomeRecordModel>& pager);

private:
    void DropMenuTopBarButtonClickWithShowNavPopViewFlag(bool show) override;

    Guarded<PagerBase> m_pager;
    int selectedRow = 0;
    DropMenuTopBarView* dropTopView;
    DropMenuOverlay* popMenuView;
};
