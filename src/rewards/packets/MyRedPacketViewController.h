#pragma once

#include "rewards/RewardsBaseVC.h"
#include "rewards/packets/MyRedPacketView.h"

/// The history of the user's red packets. Its opener gives it a title.
class MyRedPacketViewController : public RewardsBaseVC, private MyRedPacketViewDelegate {
public:
    void viewDidLoad() override;
    void requestDidFinished(const Answer& answer) override;
    void requestFailed(const Answer& answer) override;

private:
    void myRedPacketViewLookRules(const MyRedPacketModel& record) override;
    void showPage(const Answer& answer);

    MyRedPacketView* m_list = nullptr;
};
