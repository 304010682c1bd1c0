/*
 * Searches the branches of one bank in one city and sends the chosen one back to the screen that
 * began the selection. The constructor fixes the place, which goes into every request; the search
 * field only adds a keyword. Each list that arrives replaces the rows, and a tap moves the tick.
 * Confirming posts the place and the branch together as a notification, then drops the whole
 * selection from the navigation stack.
 */
#include "account/withdrawal/OpenBankViewController.h"

#include "account/withdrawal/ChoiceCell.h"
#include "platform/Notifications.h"

OpenBankViewController::OpenBankViewController(const QString& bank_code, const QString& province_id,
                                               const QString& city_id)
    : m_place{.bank_code = bank_code, .pcode_id = province_id, .city_id = city_id}
{
}

void OpenBankViewController::viewDidLoad()
{
    BaseVC::viewDidLoad();
    view()->setBackgroundColor(Qt::white);
    setTitle("开户行");
    navigationBar()->setRightButton(
        "确定", [this] { onRightBarItemDown(); }, 17);

    View* bar = addSearchBar();
    auto* hint = view()->add<Label>("如没有您可选的分支行，请在上方输入框里输入其他", boldFont(12),
                                    QColor(51, 112, 184), Qt::AlignHCenter);
    hint->setBackgroundColor({201, 201, 207});
    hint->pin().fillX().below(bar).height(21);

    contentTableView = view()->add<TableView>();
    contentTableView->pin().fillX().below(hint).bottom();
    contentTableView->separatorColor = Colors::line;
    contentTableView->numberOfRows = [this](int) { return dataArray.size(); };
    contentTableView->cellForRow = [this](IndexPath path) {
        auto* cell = contentTableView->dequeue<ChoiceCell>(13);
        cell->showChoice(dataArray.value(path.row).bank_name, path.row == selectRow);
        return cell;
    };
    contentTableView->didSelectRow = [this](IndexPath path) {
        selectRow = path.row;
        contentTableView->reloadData();
    };
    // A tap on the background and the start of a drag in the list both put the keyboard away.
    view()->onTap = contentTableView->onBeginDragging = [this] { searchbar->endEditing(); };

    // The first request carries no keyword, so the list is asked for by place alone.
    requestZhiBankList();
}

View* OpenBankViewController::addSearchBar()
{
    View* bar = view()->add(Colors::grey(243));
    bar->pin().fillX().top().height(44);
    searchbar = bar->add<TextField>("请输入搜索内容", 14);
    searchbar->setBackgroundColor(Qt::white);
    searchbar->setCornerRadius(5);
    searchbar->setPadding(28);
    searchbar->setClearButton(true);
    searchbar->pin().fill(8);
    bar->add<ImageView>("search_field")->pin().left(17).centerY();
    searchbar->onReturn = [this] {
        searchbar->endEditing();
        requestZhiBankList(searchbar->text());
    };

    Button* putAway = Button::withImage("keyboarddown", "收起键盘");
    bar->addSubview(putAway);
    putAway->pin().right(8).centerY();
    putAway->hide();
    putAway->onTap = [this] { searchbar->endEditing(); };
    // One handler serves both events and asks isEditing() which it is. While editing, the field
    // makes room for the button: with a button 30 wide its right margin is 46, that is 8 at the
    // edge, 30 for the button and 8 between them.
    searchbar->onBeginEditing = searchbar->onEndEditing = [this, putAway] {
        putAway->setVisible(searchbar->isEditing());
        searchbar->pin().right(searchbar->isEditing() ? putAway->frame().width() + 16 : 8);
    };
    return bar;
}

void OpenBankViewController::requestZhiBankList(const std::optional<QString>& key_word)
{
    Params params{{"temp_pcode", m_place.pcode_id}, {"code", m_place.city_id}};
    // With an empty bank code the parameter is left out altogether.
    if (!m_place.bank_code.isEmpty())
        params["bank_code"] = m_place.bank_code;
    // No keyword and an empty one differ: a search with an empty field still sends key_word, as an
    // empty text.
    if (key_word)
        params["key_word"] = *key_word;
    bussineDataService::sharedDataService().startHttpRequest(params, Api::PayAccount::getBankListByKey, true,
                                                             "正在请求...", true, this);
}

void OpenBankViewController::requestDidFinished(const Answer& answer)
{
    // An answer that isn't an array leaves the present rows standing.
    if (answer.backData.isArray())
        dataArray = fromJson<QList<OpenBankModel>>(answer.backData);
    contentTableView->reloadData();
}

void OpenBankViewController::onRightBarItemDown()
{
    // selectRow outlives a search, so a shorter list can leave it past the end: row 6 ticked, then
    // 3 rows found. An empty list is caught as well.
    if (selectRow >= dataArray.size()) {
        Alert::tell({}, "请重新选择开户行");
        return;
    }
    // Works on a copy, so m_place keeps only the place.
    BranchChoice choice = m_place;
    choice.zhibankcode = dataArray[selectRow].id.orElse("");
    choice.bank_name = dataArray[selectRow].bank_name.orElse("");
    // Posted before the pop, so the form already has the branch when it comes back into view.
    Notifications::post(BranchChoice::notification, toJson(choice).toObject());

    constexpr qsizetype choiceSteps = 3;
    if (NavigationController* stack = navigationController()) {
        // Steps back over the cities and the provinces to the screen below them. With the root at
        // 0, the form at 1, provinces at 2, cities at 3 and this at 4, the opener is 4 - 3 = 1. On
        // a shorter stack the result would be negative, and the root is taken.
        const qsizetype opener = stack->viewControllers().indexOf(this) - choiceSteps;
        stack->popToViewController(stack->viewControllers()[std::max<qsizetype>(opener, 0)]);
    }
}
