#pragma once

#include "platform/TableView.h"

struct MoreRow {
    QString title;
    QString image;
    /// A text that stands in the arrow's place.
    QString detail = {};
};
using MoreSections = QList<QList<MoreRow>>;

class NewMoreHomeDelegate : public Listener {
public:
    virtual void newMoreViewDidSelectRow(IndexPath path) = 0;
};

/// One row of the more page. The rows of a section read as one bordered card.
class MoreCustomTableViewCell : public TableCell {
public:
    MoreCustomTableViewCell(const MoreRow& row, bool isLastOfSection);
};

/// The more page's list, with the service telephone at its bottom.
class NewMoreHomeView : public View {
public:
    NewMoreHomeView();

    void reloadNewMoreHomeView(const MoreSections& sections);

    Guarded<NewMoreHomeDelegate> delegate;

private:
    qreal lastFooterHeight() const;

    MoreSections listDataArr;
    TableView* const moreTableView;
};
