/*
 * Presents key and value items as a table whose sections fold and unfold. The table asks for
 * everything through the callbacks set in the constructor: rows come from the delegate, headers
 * are built here. m_sectionShow holds one flag for each entry of m_items, and both are indexed by
 * section. A tap flips a flag and reloads the table, which then gets a row count of 0 for a closed
 * section.
 */
#include "ui/SecondUnfoldShowView.h"

#include "Tools/Colors.h"
#include "platform/Environment.h"
#include "platform/ImageView.h"
#include "platform/ScrollingText.h"
#include "platform/Text.h"

namespace {

constexpr qreal backPullDistance = 85;
constexpr qreal stripHeight = 15;

bool isWideScreen()
{
    return screenWidth() > 320;
}

} // namespace

SecondUnfoldShowView::SecondUnfoldShowView(SecondUnfoldShowViewDelegate* listener)
    : showTable(add<TableView>())
    , delegate(listener)
{
    showTable->pin().fill();
    showTable->numberOfSections = [this] { return m_items.size(); };
    showTable->numberOfRows = [this](int section) {
        return delegate && m_sectionShow[section] ? delegate->secondUnfoldViewNumberOfRows(showTable, section, m_items)
                                                  : 0;
    };
    showTable->heightForRow = [this](IndexPath path) {
        return delegate->secondUnfoldViewHeightForRow(showTable, path, m_items);
    };
    showTable->cellForRow = [this](IndexPath path) {
        return delegate ? delegate->secondUnfoldViewCellForRow(showTable, path, m_items) : nullptr;
    };
    showTable->heightForHeader = [this](int section) { return headerHeight(section); };
    showTable->viewForHeader = [this](int section) { return makeHeader(section); };
    showTable->onScroll = [this] {
        // The offset is negative while the table is pulled past its top: -90 reports, -85 does not
        // yet.
        if (delegate && showTable->contentOffset().y() < -backPullDistance)
            delegate->BackTopView();
    };
}

void SecondUnfoldShowView::reloadViewData(const UnfoldItems& items)
{
    if (items.isEmpty())
        return;
    m_items = items;
    // Sets the length as well as the values, so the flags match the new items before the table
    // reloads. The check for an empty list is what makes index 0 valid below.
    m_sectionShow.fill(false, items.size());
    m_sectionShow[0] = true;
    showTable->reloadData();
}

qreal SecondUnfoldShowView::headerHeight(int section) const
{
    // Fixed however long the text is, which is why makeHeader puts the text in a view that
    // scrolls.
    if (isDescription(section))
        return isWideScreen() ? 260 : 285;
    return section == 0 ? 0 : 59;
}

// Built anew on each call, so the arrow picked from m_sectionShow is right after toggle reloads
// the table.
View* SecondUnfoldShowView::makeHeader(int section)
{
    const UnfoldItem& item = m_items[section];
    auto* header = new View(Qt::white);
    header->add(Colors::greyF0)->pin().fillX().top().height(stripHeight);
    header->addLine(Colors::greyE8);
    auto* title = header->add<Label>(item.key, 13);

    if (isDescription(section)) {
        title->pin().fillX(15).top(25).height(25);
        auto* description = header->add<ScrollingText>(Text::from(item.value), 12, Colors::grey66, 4);
        description->label->setLineSpacing(isWideScreen() ? 8 : 6);
        description->bounces = false; // at its ends the drag is the table's
        description->pin().left(11).right(8).below(title).bottom(8);
        // Leaves before onTap is set, so a description cannot be folded.
        return header;
    }

    auto* arrow = header->add<ImageView>(m_sectionShow[section] ? "zup_UpAccessory" : "zup_DownAccessory");
    // Moved down by half the strip, 7.5, to the middle of the part below it: in a header 59 high
    // that is 37, halfway between 15 and 59.
    arrow->pin().size(11.5, 7).right(15).centerY(stripHeight / 2);
    title->pin().left(15).before(arrow, 10).top(stripHeight).bottom();
    header->setAccessibleName(item.key);
    header->onTap = [this, section] { toggle(section); };
    return header;
}

void SecondUnfoldShowView::toggle(int section)
{
    m_sectionShow[section] = !m_sectionShow[section];
    showTable->reloadData();
}
