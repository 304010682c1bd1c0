/*
 * Loads the security questions and hands the chosen one to the delegate. The table starts with no
 * height and the "no data" view hidden; the answer decides which of them the user sees. A tap goes
 * through choose, which moves the mark, informs the delegate and leaves the screen.
 */
#include "settings/security/SafeQuestionListViewController.h"

#include "ui/NoDataAlertView.h"

namespace {

struct QuestionCell : TableCell {
    QuestionCell()
    {
        highlightsWhenPressed = false;
        // `mark` has a default initializer, so it exists before this constructor body runs.
        mark->pin().right(15).centerY();
        textLabel()->setNumberOfLines(2);
        textLabel()->pin().before(mark, 10);
    }

    ImageView* const mark = add<ImageView>("selected.png");
};

} // namespace

SafeQuestionListViewController::SafeQuestionListViewController(SafeQuestionListDelegate* sqDatadelegate)
    : sqDatadelegate(sqDatadelegate)
{
}

void SafeQuestionListViewController::viewDidLoad()
{
    BaseVC::viewDidLoad();
    setTitle("安全保护问题");
    view()->setBackgroundColor(Qt::white);
    listTable = view()->add<TableView>();
    listTable->setBackgroundColor(Qt::white);
    listTable->pin().fillX().top().height(0);
    listTable->separatorColor = Colors::greyE0;
    listTable->numberOfRows = [this](int) { return dataArray.size(); };
    listTable->cellForRow = [this](IndexPath path) {
        auto* cell = listTable->dequeue<QuestionCell>();
        cell->textLabel()->setText(dataArray[path.row].code_name);
        cell->mark->setVisible(path.row == selectRow);
        return cell;
    };
    listTable->didSelectRow = [this](IndexPath path) { choose(path.row); };
    // Added after the table, so it covers the table when shown.
    m_noData = view()->add<NoDataAlertView>();
    m_noData->pin().fill();
    m_noData->hide();

    // Comes last, because the answer is written into listTable and m_noData.
    bussineDataService::sharedDataService().startHttpRequest({}, Api::User::get_sqa_list, false, {}, false, this);
}

void SafeQuestionListViewController::requestDidFinished(const Answer& answer)
{
    dataArray = fromJson<QList<SecurityQuestion>>(answer.backData);
    // Such a question could never be sent.
    dataArray.removeIf([](const SecurityQuestion& question) { return question.code_no.isEmpty(); });
    m_noData->setVisible(dataArray.isEmpty());
    if (!dataArray.isEmpty())
        view()->setBackgroundColor(Colors::grey(0x47));
    // The table is as tall as its rows, up to the height of the view. With rows of 50, three
    // questions make 150; on a view 600 high, twenty would make 1000 and are cut to 600, and the
    // rest scrolls.
    listTable->pin().height(std::min(listTable->rowHeight * dataArray.size(), view()->frame().height()));
    listTable->reloadData();
}

void SafeQuestionListViewController::choose(int row)
{
    selectRow = row;
    listTable->reloadData();
    // The delegate is guarded and may be gone by now; then the mark moves but the screen stays.
    if (!sqDatadelegate)
        return;
    sqDatadelegate->getSelectSQDataWithDic(dataArray.value(row));
    pop();
}
