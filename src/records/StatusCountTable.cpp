#include "records/StatusCountTable.h"

#include "records/RecordColors.h"

InvestRecordCell::InvestRecordCell()
{
    setBackgroundColor(Qt::transparent);
    highlightsWhenPressed = false;
    View* panel = add(QColor(239, 246, 249));
    panel->setBorder(1, RecordColors::border);
    panel->pin().fillX(5).top(10).height(scaled(35));

    leftTitleLab = panel->add<Label>("", scaled(15));
    leftTitleLab->pin().left(5).fillY().width(scaled(100));
    auto* caption = panel->add<Label>("项目数", scaled(11), Qt::black, Qt::AlignRight);
    caption->pin().right(scaled(42) + 12).fillY().width(scaled(40));
    itemsNumLab = panel->add<Label>("", scaled(11), QColor(255, 128, 0));
    itemsNumLab->pin().after(caption, scaled(2)).fillY().width(scaled(40));
    panel->add<ImageView>("rightbiao@2x.png")->pin().size(6, 10).right(12).centerY();
}

StatusCountTable::StatusCountTable()
{
    setBackgroundColor(Qt::transparent);
    isScrollEnabled = false;
    rowHeight = scaled(45);
    numberOfRows = [this](int) { return m_rows.size(); };
    cellForRow = [this](IndexPath path) {
        auto* cell = dequeue<InvestRecordCell>();
        const Row row = m_rows.value(path.row);
        cell->leftTitleLab->setText(row.name);
        cell->itemsNumLab->setText(row.count);
        return cell;
    };
    didSelectRow = [this](IndexPath path) { notify(onSelect, m_rows.value(path.row)); };
}

void StatusCountTable::setRows(const QList<Row>& rows)
{
    m_rows = rows;
    reloadData();
}

void StatusCountTable::updateCounts(const std::function<Text(int)>& countOf)
{
    for (Row& row : m_rows)
        row.count = countOf(row.status).orElse(row.count);
    reloadData();
}
