#pragma once

#include "invest/models/InvestModels.h"
#include "platform/ScrollView.h"

class InvestSuccessDelegat : public Listener {
public:
    enum class ButtonName { continueInvestbtnClicked, checkAccountbtnClicked, yuyueBtnClick };
    virtual void ButtionName(ButtonName name) = 0;
};

/// Confirms an investment, with the dates of its first interest and its first repayment.
class InvestSuccessView : public ScrollView {
public:
    InvestSuccessView(const InvestPayModel& model, InvestSuccessDelegat* delegat);

private:
    void addMilestone(View* timeLine, qreal x, const QString& caption, const QString& date);
};
