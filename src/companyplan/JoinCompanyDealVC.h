#pragma once

#include "companyplan/JoinCompanyDealView.h"
#include "core/BaseVC.h"

/// Makes an employee a member of the company salary plan, by the company's code.
class JoinCompanyDealVC : public BaseVC, private JoinCompanyDealViewDelegate {
public:
    void viewDidLoad() override;

    void requestDidFinished(const Answer& answer) override;
    void requestFailed(const Answer& answer) override;

    /// The page asks for the totals unless it is given them before it loads.
    std::optional<CompanyDealBaseModel> companyModel;

private:
    void joinCompanyDealViewJoinCompanyBtnClickWithCode(const QString& code) override { requestCompanycode(code); }
    void requestCompanycode(const QString& code);
    void requestCompanydata();

    JoinCompanyDealView* companyView = nullptr;
};
