#pragma once

#include "appoint/models/AppointModels.h"
#include "platform/Views.h"
#include "ui/Pager.h"

class AppointViewDelegate : public Listener {
public:
    virtual void appointViewDidSelectRow(const AppointModel& record) = 0;
    virtual void appointBtnClieked() = 0;
};

/// The content of the appointment zone: figures above the records, and the main button under them.
class AppointView : public View {
public:
    enum class State { Apply, Cancel, ZoneFull };
    struct Figure {
        QString title;
        QString value;
    };
    /// The two bands, then the box row by row. Places beyond the last figure stay empty.
    using Figures = QList<Figure>;

    /// Shows the pager's rows, and hands it the pulls.
    explicit AppointView(Pager<AppointModel>& records);

    void resetHeaderViewData(const Figures& figures);
    void resetClickedButtonState(State state);

    SwipeLoadListView* const contentView;
    Guarded<AppointViewDelegate> delegate;

private:
    struct FigureLabels {
        Label* title;
        Label* value;
    };

    void layoutRecords(Pager<AppointModel>& records);
    View* layoutHearderView();
    View* addBand(View* header, const Picture& background, const QColor& valueColor);
    View* addBox(View* header);

    QList<FigureLabels> m_figures;
    Button* m_appointBtn;
    /// The service has said that there are no records.
    bool m_isFootHidden = false;
};
