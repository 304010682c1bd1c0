#pragma once

#include "account/history/SafeensureView.h"
#include "account/models/MoneyRecordModels.h"
#include "core/BaseVC.h"
#include "ui/Pager.h"
#include "ui/YCCustomAlertView.h"

/// The movements of money on the user's account. Whoever opens it gives it its title.
class IncomeViewController : public BaseVC, private SafeensureViewDelegate, private YCCustomAlertViewDelegate {
public:
    void viewDidLoad() override;
    void requestDidFinished(const Answer& answer) override;
    void requestFailed(const Answer& answer) override { m_pager.fail(answer); }

    /// For the list of safety measures that it opens: its first row slides the panel on the buy-back promise in.
    void safeensuredidSelectRowAtIndexPath(IndexPath path) override;

private:
    void requestIncomeRecordListData(Params params);
    void slidePanel(bool in);
    void didselectedCancel() override { slidePanel(false); }
    void customAlterComeFromRightWithAlterTag(qint64) override;

    Pager<IncomeRecordModel> m_pager;
    bool m_hasAsked = false;
    /// Made when it is first wanted.
    QPointer<YCCustomAlertView> alterView;
};
