/*
 * Fetches the list chosen by status and shows it in a table. A tap on a province pushes another
 * instance of the same class in Cities mode, and a tap on a city pushes the branch search, so the
 * bank code and the province id travel forward from controller to controller. In Banks mode a tap
 * only moves the tick, and the navigation bar's button hands the ticked row to the delegate. An
 * answer and a failure both end in showRows(), which decides between the rows and the no-data
 * view.
 */
#include "account/withdrawal/BankListViewController.h"

#include "account/withdrawal/ChoiceCell.h"
#include "account/withdrawal/OpenBankViewController.h"
#include "ui/NoDataAlertView.h"

namespace {

using Rows = QList<QJsonObject>;

struct ModeInfo {
    const char* title;
    const char* path;
    const char* nameKey;
};

// Indexed by BankListViewController::Mode, so the entries must stay in the order Banks, Provinces,
// Cities.
const ModeInfo modes[] = {
    {"银行卡管理", Api::User::bank_list, "name"},
    {"开户省份", Api::PayAccount::getSftCity, "name_cn"},
    {"开户城市", Api::PayAccount::getSftCitysById, "name_cn"},
};

/// The provinces come in regions, which are not shown.
Rows provincesOf(const Rows& regions)
{
    Rows provinces;
    // Regions with 3 and 2 children give one flat list of 5 provinces, in the order received.
    for (const QJsonObject& region : regions)
        provinces += fromJson<Rows>(region["child"]);
    return provinces;
}

} // namespace

void BankListViewController::viewDidLoad()
{
    BaseVC::viewDidLoad();
    view()->setBackgroundColor(Qt::white);
    setTitle(modes[status].title);
    if (status == Banks)
        navigationBar()->setRightButton(
            "确定", [this] { onRightBarItemDown(); }, 17);

    listTable = view()->add<TableView>();
    listTable->pin().fill();
    listTable->separatorColor = Colors::line;
    listTable->numberOfRows = [this](int) { return dataArray.size(); };
    listTable->cellForRow = [this](IndexPath path) {
        auto* cell = listTable->dequeue<ChoiceCell>(17);
        const Text name = Text::from(dataArray.value(path.row).value(modes[status].nameKey));
        cell->showChoice(name.orElse("--"), status == Banks && path.row == selectRow);
        return cell;
    };
    listTable->didSelectRow = [this](IndexPath path) { didSelectRow(path.row); };
    nodataNoticeView = view()->add<NoDataAlertView>();
    nodataNoticeView->pin().fill();
    nodataNoticeView->hide();

    Params params;
    // The request leaves while the view loads, so province_id has to be set before the controller
    // is pushed.
    if (status == Cities && province_id.isPresent())
        params["temp_pcode"] = province_id;
    bussineDataService::sharedDataService().startHttpRequest(params, modes[status].path, true, {}, false, this);
}

void BankListViewController::requestDidFinished(const Answer& answer)
{
    // When the conversion yields no rows, dataArray keeps what it held.
    if (const auto rows = fromJson<std::optional<Rows>>(answer.backData))
        dataArray = status == Provinces ? provincesOf(*rows) : *rows;
    showRows();
}

void BankListViewController::requestFailed(const Answer& answer)
{
    showMessageOf(answer);
    showRows();
}

void BankListViewController::parseJsonData(const QJsonValue& json)
{
    if (!json.isObject())
        return;
    dataArray = fromJson<Rows>(json["data"]);
    showRows();
}

void BankListViewController::showRows()
{
    nodataNoticeView->setVisible(dataArray.isEmpty());
    listTable->reloadData();
}

void BankListViewController::didSelectRow(int row)
{
    selectRow = row;
    listTable->reloadData();
    if (status == Provinces) {
        auto* cities = new BankListViewController(Cities);
        cities->province_id = fromJson<BankListProvinceModel>(dataArray.value(row)).temp_pcode.orElse("");
        cities->bankcode = bankcode;
        cities->changeDatadelegate = changeDatadelegate;
        push(cities);
    } else if (status == Cities) {
        push(new OpenBankViewController(bankcode, province_id, fromJson<BankListCityModel>(dataArray.value(row)).code));
    }
}

void BankListViewController::onRightBarItemDown()
{
    if (!changeDatadelegate)
        return;
    // selectRow starts at 0, so the first bank is ticked from the outset; with an empty list 0 >=
    // 0 holds and nothing is indexed.
    if (selectRow >= dataArray.size()) {
        Alert::tell({}, QString("请重新选择%1").arg(title()));
        return;
    }
    changeDatadelegate->setExchangeDataWithDic(fromJson<BankListItemModel>(dataArray[selectRow]));
    pop();
}
