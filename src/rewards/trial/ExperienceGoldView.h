#pragma once

#include "rewards/trial/ExperienceGoldRecordLists.h"
#include "ui/SelectItemView.h"

class ExperienceGoldViewDelegate : public Listener {
public:
    virtual void experienceGoldViewdidClickEarn() = 0;
    virtual void experienceGoldViewdidClickRule() = 0;
};

/// The earnings that can be extracted, above the two record lists side by side. Choosing a tab refreshes its list.
class ExperienceGoldView : public View, private SelectItemViewDelegate {
public:
    ExperienceGoldView();

    /// An empty amount means that the user has no trial money.
    void reloadViewGoldLabel(const QString& amount);

    Guarded<ExperienceGoldViewDelegate> delegate;
    ExperienceGoldAcquireRecordListView* acquireContentView;
    ExperienceGoldUseRecordListView* useContentView;

private:
    View* layoutHeaderView();
    void addEarnings(View* container, bool isCompact);
    void selectItemView(SelectItemView* view, int index) override;

    ScrollView* contentScroll;
    SelectItemView* m_ItemView;
    Label* m_amount;
    Button* m_extract;
};
