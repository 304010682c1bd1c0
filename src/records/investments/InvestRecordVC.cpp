#include "records/investments/InvestRecordVC.h"

#include "records/RecordColors.h"
#include "records/investments/InvestRecordListVC.h"

void InvestRecordVC::viewDidLoad()
{
    BaseVC::viewDidLoad();
    setTitle("我的投资");
    view()->setBackgroundColor(RecordColors::page);
    investView = view()->add<InvestRecordView>();
    investView->pin().fill();
    investView->investDelegate = this;
    requestInvestListCountInfoData(investView->familyCode());
}

void InvestRecordVC::requestInvestListCountInfoData(const QString& familyCode)
{
    bussineDataService::sharedDataService().startHttpRequest(
        {{"prj_type", familyCode}}, Api::FinancList::getCountsByStatus, false, {}, false, this);
}

void InvestRecordVC::requestDidFinished(const Answer& answer)
{
    if (answer.params["prj_type"] != investView->familyCode())
        return;
    const auto model = fromJson<AInvestRecordModel>(answer.backData);
    const QList<Text> counts{model.status_1, model.status_2, model.status_3, model.status_4, model.status_5};
    investView->contentTable->updateCounts([&](int status) { return counts.value(status - 1); });
}

void InvestRecordVC::investRecordViewCellDidSelectWithIndexPath(const StatusCountTable::Row& row)
{
    push(new InvestRecordListVC(row.name));
}
