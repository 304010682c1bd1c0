#pragma once

#include "platform/TableView.h"

/// The lines of one withdrawal or recharge, at the top of its screen and as high as they need.
class RecordDetailTable : public TableView {
public:
    static inline const QColor timeColor{3, 133, 232};
    static inline const QColor amountColor{255, 110, 64};

    struct Line {
        QString title;
        QString content;
        QColor color = Qt::black;
        qreal fontSize = 14;
    };

    explicit RecordDetailTable(const QList<Line>& lines);
};
