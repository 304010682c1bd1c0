#pragma once

#include "detail/models/FinancialDetailModel.h"
#include "platform/Views.h"

class CustomProgress;

/// The names under which the classic body reports its taps.
namespace DetailButton {

using Name = const char* const;

inline Name extension = "展期按钮";
inline Name information = "项目按钮";
inline Name guarantee = "安保按钮";
inline Name repayment = "还款按钮";
inline Name bids = "投资记录按钮";
inline Name activity = "0元趴详情";

} // namespace DetailButton

class FinancialDetailDelegat : public Listener {
public:
    virtual void ButtionName(const QString& /*name*/) { }
    /// The two lines of the screen's title.
    virtual void changetitle(const QStringList& /*lines*/) { }
};

/// The body of the classic detail: the key figures on blue, and the rows that lead to the sub-screens.
class FinancialDetailView : public View {
public:
    FinancialDetailView();

    void initDatachangeViewithModel(const FinancialDetailModel& model);
    /// Takes the bubble that explains the term's extension in when it is out, and brings it out otherwise.
    void zhangqiViewshow(bool isOut);
    /// The same for the red-packet tip.
    void redbageshow(bool isOut);

    Guarded<FinancialDetailDelegat> delegat;

private:
    class Row;

    void buildRate();
    void buildTerm();
    void buildAmounts();
    void buildRows();
    void showTerm(const FinancialDetailModel& model);
    void showAmounts(const FinancialDetailModel& model);
    void showRows(const FinancialDetailModel& model);
    Action reporting(const QString& name);

    ScrollView* m_scrollView;
    View* m_top;
    Label* m_rate;
    Label* m_percent;
    Label* m_reward;
    ImageView* m_redPacketTip;
    Label* m_term;
    Button* m_extensionButton;
    ImageView* m_bubble;
    Label* m_comment;
    Label* m_demand;
    Label* m_remaining;
    CustomProgress* m_progress;
    Row* m_information;
    Row* m_guarantee;
    Row* m_repayment;
    Row* m_bids;
    Row* m_activity;
    View* m_foot;
};
