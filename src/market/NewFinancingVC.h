#pragma once

#include "core/BaseVC.h"

/// The older product page: the frame around FinancingVC, on whose stack the screens of an investment open.
class NewFinancingVC : public BaseVC {
public:
    void viewDidLoad() override;
    /// Offers, once, to set the pay password that the user lacks.
    void viewDidAppear(bool animated) override;

private:
    bool m_hasOfferedPayPassword = false;
};
