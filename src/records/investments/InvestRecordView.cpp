#include "records/investments/InvestRecordView.h"

#include "ui/DropMenuOverlay.h"

namespace {

struct Family {
    const char* title;
    const char* image;
    const char* code;
    bool hasPreSales = true;
};

// The service numbers Pavix and Queltra the other way round from the menu.
constexpr Family families[] = {{"所有投资产品", "allserious", "0"},
                               {"Ondrel", "new_ri", "1"},
                               {"Pavix", "new_month", "3"},
                               {"Queltra", "new_year", "2"},
                               {"Rindo", "new_su", "4", false}};

} // namespace

InvestRecordView::InvestRecordView()
    : contentTable(add<StatusCountTable>())
    , dropTopView(add<DropMenuTopBarView>())
    , popMenuView(add<DropMenuOverlay>())
{
    dropTopView->dropDelegate = this;
    dropTopView->resetFramWithTitle(families[selectedRow].title);

    contentTable->pin().fillX().below(dropTopView).bottom();
    contentTable->onSelect = [this](const StatusCountTable::Row& row) {
        if (investDelegate)
            investDelegate->investRecordViewCellDidSelectWithIndexPath(row);
    };
    resetRows();

    popMenuView->pin().fillX().below(dropTopView).bottom();
    popMenuView->onCancel = [this] { dropTopView->arrowAnimation(); };
}

QString InvestRecordView::familyCode() const
{
    return families[selectedRow].code;
}

void InvestRecordView::DropMenuTopBarButtonClickWithShowNavPopViewFlag(bool show)
{
    if (!show)
        return popMenuView->closeMenu();
    QList<PopMenuView::Row> rows;
    for (const Family& family : families)
        rows << PopMenuView::Row{family.title, family.image};
    popMenuView->open(rows, selectedRow, [this](int row) { menuChooseRow(row); });
}

void InvestRecordView::menuChooseRow(int row)
{
    dropTopView->resetFramWithTitle(families[row].title, true);
    if (std::exchange(selectedRow, row) != row)
        resetRows();
    if (investDelegate)
        investDelegate->investRecordViewRefreshDataWithType(familyCode());
}

void InvestRecordView::resetRows()
{
    QList<StatusCountTable::Row> rows{{"投资中", 1}, {"投资结束", 2}, {"待还款", 3}, {"已还款结束", 4}};
    if (families[selectedRow].hasPreSales)
        rows.prepend({"预售投资", 5});
    contentTable->setRows(rows);
}
