#pragma once

#include "platform/Pictures.h"
#include "platform/View.h"

/// The rows of a filter menu, with a tick on the chosen one. It is as wide as the screen and as high as its rows.
/// A DropMenuOverlay drops it over a list.
class PopMenuView : public View {
public:
    struct Row {
        QString title;
        Picture image = {};
    };
    using Selection = std::function<void(int row)>;
    static constexpr qreal rowHeight = 40;

    PopMenuView(const QList<Row>& rows, int chooseRow, Selection selectionBlock);
    /// Rows without pictures.
    static QList<Row> rowsOf(const QStringList& titles);

    int choosedRow() const { return m_choosedRow; }

    QAccessible::Role role() const override { return QAccessible::PopupMenu; }

private:
    void choose(int row);

    int m_choosedRow = 0;
    View* m_tick = nullptr;
};
