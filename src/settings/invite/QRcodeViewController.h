#pragma once

#include "core/BaseVC.h"
#include "settings/models/InvitationModel.h"

/// Shows the user's invitation, with its QR code and referral code, and shares it.
class QRcodeViewController : public BaseVC {
public:
    void viewDidLoad() override;
    void requestDidFinished(const Answer& answer) override;
    void requestFailed(const Answer& answer) override { showMessageOf(answer, "提示"); }

private:
    void greatView();
    View* addButtons(View* page);
    void btnselect();
    void tuijianClicked();

    InvitationModel m_invitation;
    Picture m_logo;
    ImageView* qrcodeView = nullptr;
    Label* m_message = nullptr;
    Label* m_lastLine = nullptr;
    Label* m_code = nullptr;
    Label* m_description = nullptr;
};
