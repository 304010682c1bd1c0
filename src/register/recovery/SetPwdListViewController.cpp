/*
 * Lists the ways to prove one's identity and opens the screen for the one tapped. The titles given
 * to the constructor are its only data: they fill the table, and a tap hands the title back to
 * openRoute, which compares it with the known names.
 */
#include "register/recovery/SetPwdListViewController.h"

#include "core/ServiceTelephone.h"
#include "register/recovery/SetPwdByCardViewController.h"
#include "register/recovery/SetPwdByNameViewController.h"
#include "register/recovery/SetPwdByQuestionViewController.h"

SetPwdListViewController::SetPwdListViewController(const QStringList& listArray)
    : m_routes(listArray)
{
}

void SetPwdListViewController::viewDidLoad()
{
    RecoveryBaseVC::viewDidLoad();
    setTitle("重置登录密码");
    addRouteTable();
    ServiceTelephone::addContactBar(view());
}

void SetPwdListViewController::addRouteTable()
{
    auto* table = view()->add<TableView>(TableView::Style::Grouped);
    table->pin().top(20).fillX().height(200);
    table->rowHeight = 45;
    // Each route is a section with a single row, so path.section is the index into m_routes, and
    // the headers and footers make the gaps between routes.
    table->numberOfSections = [this] { return m_routes.size(); };
    table->numberOfRows = [](int) { return 1; };
    table->heightForHeader = table->heightForFooter = [](int) { return 3; };
    table->cellForRow = [=, this](IndexPath path) {
        // A dequeued cell may have served another row, so its text and looks are set afresh each
        // time.
        TableCell* cell = table->dequeue();
        cell->textLabel()->setText("通过原手机短信 ＋ " + m_routes.value(path.section));
        cell->textLabel()->setFont(systemFont(13));
        cell->textLabel()->setTextColor(Colors::grey(128));
        cell->setShowsArrow(true);
        cell->highlightsWhenPressed = false;
        return cell;
    };
    table->didSelectRow = [this](IndexPath path) { openRoute(m_routes.value(path.section)); };
    // Comes last, when the callbacks that the table asks for its content are in place.
    table->reloadData();
}

void SetPwdListViewController::openRoute(const QString& title)
{
    // A title that matches none of the three opens nothing, so a new route needs a branch here
    // too.
    if (title == byName)
        push(new SetPwdByNameViewController);
    else if (title == byCard)
        push(new SetPwdByCardViewController);
    else if (title == byQuestion)
        push(new SetPwdByQuestionViewController);
}
