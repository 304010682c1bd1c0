#pragma once

#include "companyplan/models/CompanyDealBaseModel.h"
#include "platform/Views.h"

class JoinCompanyDealViewDelegate : public Listener {
public:
    /// The code as typed, also when it is empty.
    virtual void joinCompanyDealViewJoinCompanyBtnClickWithCode(const QString& code) = 0;
};

/// The join page: the plan's totals, the field for the company's code, and what the plan offers.
class JoinCompanyDealView : public ScrollView {
public:
    JoinCompanyDealView();

    void JoinCompanyDealViewAssignValueWithModel(const CompanyDealBaseModel& model);
    /// The notice that the code matches no company.
    void JoinCompanyDealViewShowCompanyCodeAlertViewWithFlag(bool shows);

    Guarded<JoinCompanyDealViewDelegate> companyDelegate;

private:
    View* addBanner();
    View* addFigures(View* above);
    void addForm(View* above);
    void addContact();
    void joinBtnSelect();

    Label* companylabel = nullptr;
    Label* stafflabel = nullptr;
    TextField* companytextfiled = nullptr;
    View* codeAlertView = nullptr;
    Button* joinBtn = nullptr;
    View* m_contact = nullptr;
};
