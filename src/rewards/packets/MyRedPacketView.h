#pragma once

#include "rewards/models/MyRedPacketModel.h"
#include "ui/Pager.h"

class MyRedPacketViewDelegate : public Listener {
public:
    virtual void myRedPacketViewLookRules(const MyRedPacketModel& record) = 0;
};

/// The paged list of red-packet movements, with its empty state.
class MyRedPacketView : public View {
public:
    MyRedPacketView();

    Pager<MyRedPacketModel> pager;
    Guarded<MyRedPacketViewDelegate> packetViewDelegate;
};
