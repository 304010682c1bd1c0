#pragma once

#include "platform/TableView.h"

#include <QJsonValue>

/// One section of a SecondUnfoldShowView.
struct UnfoldItem {
    /// The title.
    QString key;
    /// A list that the listener makes rows of (see `toJson`); or, in the second section, the description's text.
    QJsonValue value;
};
using UnfoldItems = QList<UnfoldItem>;

class SecondUnfoldShowViewDelegate : public Listener {
public:
    /// Asked for open sections only.
    virtual qsizetype secondUnfoldViewNumberOfRows(TableView* table, int section, const UnfoldItems& items) = 0;
    virtual qreal secondUnfoldViewHeightForRow(TableView*, IndexPath, const UnfoldItems&) { return 30; }
    virtual TableCell* secondUnfoldViewCellForRow(TableView* table, IndexPath path, const UnfoldItems& items) = 0;
    /// Sent at every step while the table is pulled far down past its top.
    virtual void BackTopView() { }
};

/// A table of titled sections that a tap on the title opens and closes. The first section has no title and is always
/// open. The second, unless it holds a list, is a description that is always shown.
class SecondUnfoldShowView : public View {
public:
    explicit SecondUnfoldShowView(SecondUnfoldShowViewDelegate* listener = nullptr);

    /// Closes every section but the first. An empty list changes nothing.
    void reloadViewData(const UnfoldItems& items);
    const UnfoldItems& itemList() const { return m_items; }

    TableView* const showTable;
    Guarded<SecondUnfoldShowViewDelegate> delegate;

private:
    bool isDescription(int section) const { return section == 1 && !m_items[section].value.isArray(); }
    qreal headerHeight(int section) const;
    View* makeHeader(int section);
    void toggle(int section);

    UnfoldItems m_items;
    QList<bool> m_sectionShow;
};
