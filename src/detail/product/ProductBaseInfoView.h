#pragma once

#include "detail/models/FinancialDetailModel.h"
#include "detail/models/GuaranteeModel.h"
#include "platform/Views.h"

class CountDownTimeView;
class ZUPHalfProgressCircleView;

class ProducBaseDelegate : public Listener {
public:
    /// The "详情" row was tapped.
    virtual void clickedScroll() = 0;
    /// The rate of a floating-rate project was tapped.
    virtual void clickedFloatBtn() = 0;
};

/// The upper page of the product detail: the key figures, the guarantee marks and the terms.
class ProductBaseInfoView : public View {
public:
    ProductBaseInfoView();

    /// Call it once.
    void initDataDetailViewithModel(const FinancialDetailModel& model);
    /// Only the first list counts.
    void initDataDetailLalbel(const QList<GuaranteeMark>& marks);
    ScrollView* contentScrollView() const { return m_scrollView; }

    Guarded<ProducBaseDelegate> delegate;

private:
    void buildTop();
    void buildTerms();
    void showRate(const FinancialDetailModel& model, bool hasReward);
    void showRewardRate(const FinancialDetailModel& model, View* rate);
    void showProfit(const FinancialDetailModel& model, bool hasReward);
    void showCountdown(qint64 seconds);
    void GoOtherView();

    ScrollView* m_scrollView;
    ImageView* m_top;
    ImageView* m_series;
    ZUPHalfProgressCircleView* m_ring;
    Label* m_rateCaption;
    Label* m_plus = nullptr;
    Label* m_remaining;
    Label* m_profit;
    View* m_marks;
    bool m_hasMarks = false;
    Label* m_minimum;
    Label* m_term;
    Label* m_maximum;
    CountDownTimeView* m_countdown;
    Label* m_repayWay;
};
