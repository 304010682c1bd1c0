#pragma once

#include "core/BaseVC.h"
#include "detail/ProjectRequest.h"
#include "detail/product/ProductDetailInfoView.h"

/// The controller of the product detail's lower page. It loads the information, the plan and the first bids, one after
/// the other.
class ProductDetailVC : public BaseVC, public ProductDetailViewDelegate {
public:
    /// `headRefReshBlock` brings the upper page back.
    ProductDetailVC(const QString& prj_id, Action headRefReshBlock);

    void viewDidLoad() override;
    /// Starts the chain of requests, unless it is under way or has filled a tab.
    void requestProductMessage();

    void requestDidFinished(const Answer& answer) override;
    void requestFailed(const Answer& answer) override;

    void headTableRefReshBlock() override { notify(m_headRefReshBlock); }
    void imagbtnselect(int index, const QList<CaiLiaoModel>& documents) override;
    void NowpagereloadData(const Params& page) override { m_request.sendForBids(page, 10); }

private:
    const ProjectRequest m_request;
    Action m_headRefReshBlock;
    ProductDetailInfoView* m_detailView = nullptr;
    bool m_hasFilledTab = false;
};
