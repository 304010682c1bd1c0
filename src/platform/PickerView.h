#pragma once

#include "platform/ScrollView.h"

class Label;

/// A wheel of texts, turned by drag, wheel, arrow keys or a tap on a row.
class PickerView : public ScrollView {
public:
    PickerView();

    void setTitles(const QStringList& titles);
    /// The row in the middle; -1 without rows.
    int selectedRow() const;
    /// Does not call `onSelect`.
    void selectRow(int row);

    /// The wheel has come to rest on a row.
    std::function<void(int row)> onSelect;
    /// Of the row in the middle. Set it before the titles.
    QColor selectedColor{0, 0, 0, 230};

    QSizeF naturalSize(std::optional<qreal> = {}) const override { return {320, 216}; }
    QAccessible::Role role() const override { return QAccessible::List; }
    bool keyPressed(const QKeyEvent& event) override;

protected:
    void draw(QPainter& painter) override;
    void didScroll() override;
    QPointF restingOffset(QPointF natural) const override;
    void layoutSubviews() override;

private:
    int rowAt(QPointF offset) const;
    void turnTo(int row);

    QList<Label*> m_rows;
};
