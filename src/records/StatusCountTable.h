#pragma once

#include "platform/Views.h"

/// A status and the number of projects in it.
class InvestRecordCell : public TableCell {
public:
    InvestRecordCell();

    Label* leftTitleLab;
    Label* itemsNumLab;
};

using TransferRecordCell = InvestRecordCell;

/// The few fixed rows of a summary screen.
class StatusCountTable : public TableView {
public:
    struct Row {
        QString name;
        /// The service's code for the status.
        int status = 0;
        Text count = "0";
    };

    StatusCountTable();

    void setRows(const QList<Row>& rows);
    /// A row keeps its count where the function gives an absent one.
    void updateCounts(const std::function<Text(int status)>& countOf);

    std::function<void(const Row&)> onSelect;

private:
    QList<Row> m_rows;
};
