#pragma once

#include "account/models/BranchModels.h"
#include "core/BaseVC.h"

class DataExchangeDelegate : public Listener {
public:
    virtual void setExchangeDataWithDic(const BankListItemModel& bank) = 0;
};

/// The first two steps of choosing a card's branch, province and city; or a list of banks from which one is confirmed.
class BankListViewController : public BaseVC {
public:
    enum Mode { Banks, Provinces, Cities };

    explicit BankListViewController(Mode mode = Banks)
        : status(mode)
    {
    }

    void viewDidLoad() override;
    void requestDidFinished(const Answer& answer) override;
    void requestFailed(const Answer& answer) override;
    /// Shows the rows in an object's "data" in place of the present ones.
    void parseJsonData(const QJsonValue& json);

    const Mode status;
    /// The card's bank, handed on to the branch search.
    QString bankcode;
    /// Whose cities are listed.
    Text province_id;
    /// Gets the confirmed bank.
    Guarded<DataExchangeDelegate> changeDatadelegate;

private:
    void showRows();
    void didSelectRow(int row);
    void onRightBarItemDown();

    QList<QJsonObject> dataArray;
    int selectRow = 0;
    TableView* listTable = nullptr;
    View* nodataNoticeView = nullptr;
};
