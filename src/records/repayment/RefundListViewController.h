/*
 * Declares a screen that takes an order's id on construction, requests its plan on load and passes
 * the answer to a list view.
 */
#pragma once

#include "core/BaseVC.h"

class RefundListView;

/// "还款计划": the repayment plan of one order.
class RefundListViewController : public BaseVC {
public:
    explicit RefundListViewController(const Text& orderId);

    void viewDidLoad() override;
    void requestDidFinished(const Answer& answer) override;
    void requestFailed(const Answer& answer) override;

private:
    void requestRepayListData();

    Text order_id;
    // Null until viewDidLoad() creates it.
    RefundListView* listView = nullptr;
};
