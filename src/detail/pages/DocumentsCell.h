/*
 * A table row that hosts the document grid and acts as the grid's delegate, filling each tile on
 * request from the documents it was last given.
 */
#pragma once

#include "detail/models/PrjBaseInfoModel.h"
#include "platform/TableView.h"
#include "ui/SudokuGirdView.h"

/// A project's documents as tiles, two abreast.
class DocumentsCell : public TableCell, public SudokuGirdViewDelegate {
public:
    DocumentsCell();

    static qreal heightFor(qsizetype count);
    void showDocuments(const QList<CaiLiaoModel>& documents, std::function<void(int index)> onSelect);

    void sudokuGirdView(View* cell, int index) override;

private:
    SudokuGirdView* m_grid;
    QList<CaiLiaoModel> m_documents;
    std::function<void(int)> m_onSelect;
};
