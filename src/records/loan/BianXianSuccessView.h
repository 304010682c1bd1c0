#pragma once

#include "platform/Views.h"
#include "records/models/BianXianModels.h"

class BianXianSuccessViewDelegate : public Listener {
public:
    virtual void checkAccount() { }
    virtual void continueTransfer() { }
};

/// The three stages of a published loan, and the two ways on.
class BianXianSuccessView : public ScrollView {
public:
    explicit BianXianSuccessView(const BianXianSuccessModel& successModel);

    Guarded<BianXianSuccessViewDelegate> successDelegate;

private:
    View* addStages(const QString& headline);
};
