#pragma once

#include "invest/models/InvestModels.h"
#include "platform/View.h"

/// Offers a gift to share with friends after an investment, over the whole window.
class ShareGiftView : public View {
public:
    explicit ShareGiftView(const InvestPayModel& model);

    void present();

    QAccessible::Role role() const override { return QAccessible::Dialog; }

private:
    void singleTap();
    void AnimationDissView();
    void ShareRedWithMethod();

    InvestPayModel m_model;
    bool m_isLoadingIcon = false;
};
