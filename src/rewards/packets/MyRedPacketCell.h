#pragma once

#include "rewards/RewardTimelineCell.h"
#include "rewards/models/MyRedPacketModel.h"

class Button;

/// One movement of a red packet: received, spent or expired.
class MyRedPacketCell : public RewardTimelineCell {
public:
    static constexpr qreal rowHeight = 150;

    MyRedPacketCell();

    void myRedPacketCellAssignValueWithModel(const MyRedPacketModel& model);

    /// "查看" was tapped.
    Action onLookRules;

private:
    Label* packetTypeLab;
    Label* timeLab;
    Label* moneyValueLab;
    Label* moneyTypeLab;
    Label* leftPartTitleLab;
    Label* leftPartValueLab;
    Label* rightPartTitleLab;
    Button* rightPartValueBtn;
    Label* serialNumLab;
};
