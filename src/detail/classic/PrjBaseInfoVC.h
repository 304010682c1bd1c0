#pragma once

#include "detail/calculator/FinancialBaseVC.h"
#include "detail/pages/PrjBaseInfoView.h"

/// The classic detail's project information, from which the documents and the parent project open.
class PrjBaseInfoVC : public FinancialBaseVC, public PrjBaseDelegat {
public:
    explicit PrjBaseInfoVC(const ClassicProject& project)
        : FinancialBaseVC(project)
    {
    }

    void viewDidLoad() override;
    void requestDidFinished(const Answer& answer) override;
    void requestFailed(const Answer& answer) override { showMessageOf(answer, "提示"); }

    void requsetFatherPrjdata(const QString& prjId) override;
    void imagbtnselect(int index, const QList<CaiLiaoModel>& documents) override;

private:
    PrjBaseInfoView* m_body = nullptr;
};
