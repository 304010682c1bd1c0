#pragma once

#include "core/BaseVC.h"
#include "detail/HostedInvestBar.h"
#include "detail/product/ProductBaseInfoView.h"

class ProductDetailVC;

/// A project's detail: the key figures on an upper page, the four tabs on a lower page that slides up over it, and the
/// invest bar.
class ProductBaseVC : public BaseVC, public ProducBaseDelegate {
public:
    /// `prjName` is the title for a project that the user may not read.
    explicit ProductBaseVC(const QString& prjId, const QString& prjName = {});

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;

    void requestDidFinished(const Answer& answer) override;
    void requestFailed(const Answer& answer) override;

    void clickedScroll() override { scrollTopViewAndBottomView(); }
    void clickedFloatBtn() override;

    const QString prjId;
    const QString prjName;

private:
    void showProject(const FinancialDetailModel& model);
    void addLowerPage();
    void scrollTopViewAndBottomView();
    void returnToUpperPage();
    void slide(bool toLowerPage, Duration duration);

    ProductBaseInfoView* m_upperPage = nullptr;
    /// Both are null until the project has arrived.
    View* m_lowerPage = nullptr;
    ProductDetailVC* m_detailVC = nullptr;
    bool m_showsLowerPage = false;
    HostedInvestBar m_investBar;
    QPointer<View> m_popups;
    QString m_guaranteedRate;
};
