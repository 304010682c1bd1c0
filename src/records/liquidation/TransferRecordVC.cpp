#include "records/liquidation/TransferRecordVC.h"

#include "records/RecordColors.h"
#include "records/StatusCountTable.h"
#include "records/liquidation/TransferRecordListViewController.h"

void TransferRecordVC::viewDidLoad()
{
    using enum TransferState;
    BaseVC::viewDidLoad();
    setTitle("变现管理");
    view()->setBackgroundColor(RecordColors::page);
    m_table = view()->add<StatusCountTable>();
    m_table->pin().fill();
    m_table->setRows({{"可变现", int(CanCash)}, {"变现中", int(Cashing)}, {"已变现", int(Cashed)}});
    m_table->onSelect = [this](const StatusCountTable::Row& row) {
        push(new TransferRecordListViewController(row.name, TransferState(row.status), row.count.integer()));
    };
}

void TransferRecordVC::viewWillAppear(bool animated)
{
    BaseVC::viewWillAppear(animated);
    requestBianXianCountData();
}

void TransferRecordVC::requestBianXianCountData()
{
    bussineDataService::sharedDataService().startHttpRequest({}, Api::FastCash::FastCashListCount, false, {}, false,
                                                             this);
}

void TransferRecordVC::requestDidFinished(const Answer& answer)
{
    const auto counts = fromJson<TransferRecordModel>(answer.backData);
    m_table->updateCounts([&](int state) { return counts.countOf(TransferState(state)); });
}
