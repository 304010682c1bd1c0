#pragma once

#include "platform/Switch.h"
#include "platform/TableView.h"

class AccountPushDelegate : public Listener {
public:
    virtual void pushSwitchSetStateWithFlag(bool /*isOn*/) { }
};

/// What the rows of the personal centre and of the settings screen share: a title.
class SetAccountTableViewCell : public TableCell {
public:
    explicit SetAccountTableViewCell(const QString& title);

protected:
    ImageView* addArrow();

    Label* const m_title;
};

/// A title, a state and an arrow.
class SetAccountTableViewCellFristStyle : public SetAccountTableViewCell {
public:
    explicit SetAccountTableViewCellFristStyle(const QString& title);

    /// The value when it is verified, or else the call to verify it.
    void showVerification(bool isVerified, const QString& value);

    ImageView* const arrowImg;
    Label* const stateLab;
};

/// A title and an arrow.
class SetAccountTableViewCellSecondStyle : public SetAccountTableViewCell {
public:
    explicit SetAccountTableViewCellSecondStyle(const QString& title);
};

/// A title and a switch.
class SetAccountTableViewCellThirdStyle : public SetAccountTableViewCell {
public:
    explicit SetAccountTableViewCellThirdStyle(const QString& title);

    Switch* const mySwitch;
    Guarded<AccountPushDelegate> pushDelegate;
};

/// A centred title.
class SetAccountTableViewCellFourStyle : public SetAccountTableViewCell {
public:
    explicit SetAccountTableViewCellFourStyle(const QString& title);
};
