/*
 * Passes the sections on to an inner list and serves as that list's delegate, which answers for
 * row counts, heights and cells.
 */
#pragma once

#include "ui/SecondUnfoldShowView.h"

/// The guarantee page's body: sections of texts, one row each.
class SafegradeView : public View, public SecondUnfoldShowViewDelegate {
public:
    SafegradeView();

    void reloadViewData(const UnfoldItems& sections) { m_sections->reloadViewData(sections); }

    qsizetype secondUnfoldViewNumberOfRows(TableView* table, int section, const UnfoldItems& items) override;
    qreal secondUnfoldViewHeightForRow(TableView* table, IndexPath path, const UnfoldItems& items) override;
    TableCell* secondUnfoldViewCellForRow(TableView* table, IndexPath path, const UnfoldItems& items) override;

private:
    // Created in the constructor, so reloadViewData can use it without a check.
    SecondUnfoldShowView* m_sections;
};
