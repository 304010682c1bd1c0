#pragma once

#include "appoint/models/AppointModels.h"
#include "platform/Views.h"

class AppointActionBar;

class AppointDetailDelegate : public Listener {
public:
    enum class DetailButton { Reapply, Cancel, Modify };

    virtual void appointDetailBtnClick(DetailButton button) = 0;
    virtual void appointCellBtnClick(const QString& prjId) = 0;
};

/// One appointment line by line, the projects that it has invested in, and the actions that its status allows.
class AppointDetailView : public View {
public:
    AppointDetailView();

    void reloadAppointDetailTableView(const AppointDetailModel& detail);

    Guarded<AppointDetailDelegate> delegate;

private:
    struct Row {
        QString title;
        QString value;
        /// Invalid for the cell's own.
        QColor color = Qt::black;
        /// What "查看" opens; only a matched project has that button.
        std::optional<QString> prjId;
    };

    static QList<Row> rowsOf(const AppointDetailModel& detail);
    TableCell* cellFor(const Row& row);
    void showActions(const AppointDetailModel& detail);

    TableView* m_table;
    AppointActionBar* m_actions;
    QList<Row> m_rows;
};
