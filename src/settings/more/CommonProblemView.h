#pragma once

#include "settings/models/HelpQuestion.h"
#include "ui/Pager.h"

class CommonProblemViewDelegate : public Listener {
public:
    /// A tab wants the page that these fields name.
    virtual void requestDataWithRequestType(const Params& params) = 0;
    virtual void bottomButtonClick() = 0;
};

/// The help topics side by side, each a paged list of questions, over the bar that leads to the customer service.
class CommonProblemView : public View {
public:
    explicit CommonProblemView(CommonProblemViewDelegate* delegate);

    /// A tab that has no rows asks for its first page.
    void selectPublicMethods(int index);
    // Each goes to the tab that asked.
    void reloadCommonProblemView(const Answer& answer, const QList<HelpQuestion>& rows, qint64 lastPage);
    void requestDataFailed(const Answer& answer);

private:
    View* addContactBar();
    void addTab(View* page, int index);

    Guarded<CommonProblemViewDelegate> delegate;
    std::array<Pager<HelpQuestion>, 5> m_tabs;
};
