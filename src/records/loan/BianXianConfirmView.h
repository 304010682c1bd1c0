#pragma once

#include "platform/Views.h"
#include "records/models/BianXianModels.h"

class BianXianConfirmViewDelegate : public Listener {
public:
    virtual void bianXianConfirmViewConfirmBtnClick() = 0;
};

/// A loan's terms, one to a row, above the button that applies for it.
class BianXianConfirmView : public ScrollView {
public:
    explicit BianXianConfirmView(const BianXianConfirmModel& terms);

    Guarded<BianXianConfirmViewDelegate> confirmDelegate;
};
