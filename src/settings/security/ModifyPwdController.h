#pragma once

#include "core/forms/FormVC.h"

/// Changes the login password or, without `bloginView`, the pay password.
class ModifyPwdController : public FormVC {
public:
    explicit ModifyPwdController(bool bloginView = false);

    void viewDidLoad() override;
    void requestDidFinished(const Answer& answer) override;

protected:
    virtual void createMainView();
    void requestCommit(const QString& currentPassword);

    FormRow* m_new = nullptr;
    FormRow* m_confirmation = nullptr;

private:
    const bool bloginView;
    QString m_sentPassword;
};
