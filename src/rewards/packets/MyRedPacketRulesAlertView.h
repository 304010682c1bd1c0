#pragma once

#include "platform/View.h"

/// A red packet's rules on a panel over the dimmed screen. Only "关闭" closes it.
class MyRedPacketRulesAlertView : public View {
public:
    explicit MyRedPacketRulesAlertView(const QString& ruleContentStr);

    QAccessible::Role role() const override { return QAccessible::Dialog; }
};
