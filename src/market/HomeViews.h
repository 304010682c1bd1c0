#pragma once

#include "platform/View.h"

class ImageView;
class Label;

/// The home tab's row of icons.
class NewFinancingTabPointView : public View {
public:
    enum Entry { HotActivities, Appointments, Liquidation, CompanyPlan, More };

    NewFinancingTabPointView();

    /// The dot on the hot activities.
    ImageView* rmhdImgView = nullptr;
    std::function<void(Entry)> onEntry;
};

/// The bar that announces the newest notice; a tap opens it.
class RecommendPublicNoticeView : public View {
public:
    RecommendPublicNoticeView();

    /// Takes "title|address"; any other text changes nothing.
    void setNoticeAndUrlString(const QString& item);
    QString title() const;
    QString address() const { return m_address; }

    Action onClose;

private:
    Label* m_title;
    QString m_address;
};
