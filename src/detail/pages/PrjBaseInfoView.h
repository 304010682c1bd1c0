#pragma once

#include "detail/models/PrjBaseInfoModel.h"
#include "ui/SecondUnfoldShowView.h"

/// The sections of a project's information as the product detail's lower page lists them.
UnfoldItems lowerPageSections(const PrjBaseInfoModel& model);
/// The shorter list of the classic screen.
UnfoldItems classicSections(const PrjBaseInfoModel& model);

class PrjBaseDelegat : public Listener {
public:
    /// Open the project from which this one was made.
    virtual void requsetFatherPrjdata(const QString& /*prjId*/) { }
    /// Show the documents, starting with this one.
    virtual void imagbtnselect(int /*index*/, const QList<CaiLiaoModel>& /*documents*/) { }
    /// The list was pulled down past its top.
    virtual void downSwipe1() { }
};

/// A project's information in folding sections. What a section shows follows from its content: facts, a text or a
/// grid of documents.
class PrjBaseInfoView : public View, public SecondUnfoldShowViewDelegate {
public:
    PrjBaseInfoView();

    void reloadViewData(const UnfoldItems& sections) { m_sections->reloadViewData(sections); }

    qsizetype secondUnfoldViewNumberOfRows(TableView* table, int section, const UnfoldItems& items) override;
    qreal secondUnfoldViewHeightForRow(TableView* table, IndexPath path, const UnfoldItems& items) override;
    TableCell* secondUnfoldViewCellForRow(TableView* table, IndexPath path, const UnfoldItems& items) override;
    void BackTopView() override;

    Guarded<PrjBaseDelegat> delegate;

private:
    SecondUnfoldShowView* m_sections;
};
