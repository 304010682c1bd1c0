#pragma once

#include "news/models/InformationModel.h"
#include "ui/Pager.h"

class InformationCeterDelegate : public Listener {
public:
    /// A tab wants the page that these fields name.
    virtual void requestDataWithRequestType(const Params& params) = 0;
    virtual void cellSelectMetho(const InformationListModel& item) = 0;
};

/// Announcements, latest news and media reports side by side, each a list that pages on its own.
class InformationCeterView : public View {
public:
    explicit InformationCeterView(InformationCeterDelegate* delegate);

    /// A tab that has no rows asks for its first page.
    void selectPublicMethods(int index);
    // Each goes to the tab that asked.
    void reloadInformationView(const Answer& answer, const InformationModel& model);
    void requestDataFailed(const Answer& answer);

private:
    enum Tab { Announcements, Latest, Media, TabCount };

    void addTab(View* page, Tab tab);

    Guarded<InformationCeterDelegate> delegate;
    std::array<Pager<InformationListModel>, TabCount> m_tabs;
};
