#pragma once

#include "platform/TableView.h"
#include "settings/models/PersonalInfoModel.h"

class SafetyStars;

class SetAccountViewDelegate : public Listener {
public:
    virtual void selectCameraSectionClick() { }
    virtual void userNameClick() { }
    virtual void setAccountViewCellDidSelectWithIndexPath(IndexPath) { }
    // The shortcuts of the safety popup.
    virtual void PushiphoneWithView() { }
    virtual void PushEmailWithView() { }
    virtual void PushVerNameWithView() { }
    virtual void PushDeblockingWithView() { }
    virtual void PushPayPasswordWithView() { }
    virtual void PushSafeWithView(const Text& /*isSetSqa*/) { }
};

/// The content of the personal centre: the profile header, the rows and the safety popup.
class SetAccountView : public View {
public:
    static constexpr IndexPath mobileRow{0, 0}, realNameRow{0, 1}, emailRow{0, 2}, passwordsRow{1, 0},
        settingsRow{2, 0};

    explicit SetAccountView(SetAccountViewDelegate* settingsDelegate);

    /// An absent avatar, grade or score leaves what is shown.
    void SetAccountViewAssignValue(const PersonalInfoModel& model);
    const PersonalInfoModel& personalModel() const { return m_model; }

private:
    View* makeHeader();
    void fillAvatarArea(View* area);
    void fillSafetyRow(View* row);
    TableCell* makeCell(IndexPath path) const;
    void TapGestureWithSafe();
    Action reporting(std::function<void(SetAccountViewDelegate*)> operation);

    Guarded<SetAccountViewDelegate> settingsDelegate;
    PersonalInfoModel m_model;
    TableView* m_listTableView;
    ImageView* m_userImageView = nullptr;
    Label* m_mobileLabel = nullptr;
    Label* m_nameLabel = nullptr;
    Label* m_safeLevelLabel = nullptr;
    SafetyStars* m_stars = nullptr;
};
