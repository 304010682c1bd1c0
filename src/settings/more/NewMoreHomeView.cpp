/*
 * Shows the sections of the more page in a grouped table and puts the service telephone under the
 * last one. The table's callbacks read listDataArr whenever they are called, so
 * reloadNewMoreHomeView() only replaces that list and reloads. Taps on rows go to the delegate as
 * index paths, while the telephone block dials by itself. The last footer is stretched over the
 * free height, which keeps the telephone at the bottom of the view.
 */
#include "settings/more/NewMoreHomeView.h"

#include "Tools/Colors.h"
#include "core/ServiceTelephone.h"
#include "platform/Views.h"

namespace {

constexpr qreal sectionMargin = 3;
constexpr qreal telephoneHeight = 60;

View* makeTelephoneFooter()
{
    auto* footer = new View;
    View* block = footer->add();
    // Pinned to the bottom of the footer, so the block sinks as lastFooterHeight() grows.
    block->pin().centerX().bottom().height(telephoneHeight);
    block->setAccessibleName("拨打客服电话");
    block->onTap = ServiceTelephone::dial;
    auto* icon = block->add<ImageView>("kefuphone@2x");
    icon->pin().left().top(10);
    auto* number = block->add<Label>(ServiceTelephone::number(), boldFont(23), Colors::grey88);
    number->pin().after(icon, 15).top(3).height(28);
    block->add<Label>("( 每日 9：00 - 18：00 )", 11, Colors::grey(176))->pin().after(icon, 15).top(30).height(20);
    // Fits the block's width to the number, so it has to wait until that label exists and is
    // placed.
    block->pin().wrapX(number);
    return footer;
}

} // namespace

MoreCustomTableViewCell::MoreCustomTableViewCell(const MoreRow& row, bool isLastOfSection)
{
    highlightsWhenPressed = false;
    setBackgroundColor({});
    View* card = add(Qt::white);
    card->setBorder(0.5, Colors::grey(227));
    // The next row's top border serves both.
    card->pin().fillX(5).top().bottom(isLastOfSection ? 0 : -1);

    const QColor textColor = Colors::grey(140);
    auto* icon = card->add<ImageView>(row.image, ContentMode::AspectFit);
    icon->pin().size(14, 14).left(10).centerY();
    card->add<Label>(row.title, 15, textColor)->pin().after(icon, 10).fillY();
    // The arrow and the detail text share the right edge, so a row gets one or the other.
    if (row.detail.isEmpty())
        card->add<ImageView>("cz_choicebank@2x.png")->pin().right(12).centerY();
    else
        card->add<Label>(row.detail, 15, textColor)->pin().right(12).fillY();
}

NewMoreHomeView::NewMoreHomeView()
    : moreTableView(add<TableView>(TableView::Style::Grouped))
{
    // Captures the view, not the list, so the answer follows later reloads.
    const auto isLast = [this](int section) { return section == listDataArr.size() - 1; };
    TableView* table = moreTableView;
    table->pin().fill();
    table->rowHeight = screenHeight() / 480 * 37;
    table->numberOfSections = [this] { return listDataArr.size(); };
    table->numberOfRows = [this](int section) { return listDataArr[section].size(); };
    table->heightForHeader = [](int) { return sectionMargin; };
    table->heightForFooter = [=, this](int section) { return isLast(section) ? lastFooterHeight() : sectionMargin; };
    table->viewForFooter = [=](int section) { return isLast(section) ? makeTelephoneFooter() : nullptr; };
    table->cellForRow = [this](IndexPath path) {
        const QList<MoreRow>& rows = listDataArr[path.section];
        return new MoreCustomTableViewCell(rows[path.row], path.row == rows.size() - 1);
    };
    table->didSelectRow = [this](IndexPath path) {
        if (delegate)
            delegate->newMoreViewDidSelectRow(path);
    };
}

void NewMoreHomeView::reloadNewMoreHomeView(const MoreSections& sections)
{
    // Must precede the reload, during which the callbacks read the new sections.
    listDataArr = sections;
    moreTableView->reloadData();
}

qreal NewMoreHomeView::lastFooterHeight() const
{
    // The loop takes off a header and a footer margin for every section, but the last footer is
    // the very height sought, so its margin is added beforehand. In a view 400 high with rows of
    // 37 and sections of 2, 2 and 3 rows: 403 - 259 - 18 = 126.
    qreal rest = frame().height() + sectionMargin;
    for (const QList<MoreRow>& rows : listDataArr)
        rest -= rows.size() * moreTableView->rowHeight + 2 * sectionMargin;
    // When the rows leave less than 60 points, the footer keeps room for the telephone block and
    // the content becomes taller than the view.
    return std::max(rest, telephoneHeight);
}
