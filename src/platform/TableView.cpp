#include "platform/TableView.h"

#include "platform/ImageView.h"
#include "platform/Label.h"

#include <QPainter>
#include <QScopedValueRollback>

TableCell::TableCell()
    : View(Qt::white)
{
}

Label* TableCell::textLabel()
{
    if (!m_text) {
        m_text = add<Label>("", 16);
        placeParts();
    }
    return m_text;
}

Label* TableCell::detailTextLabel()
{
    if (!m_detail) {
        m_detail = add<Label>("", 15, QColor("#8E8E93"), Qt::AlignRight);
        placeParts();
    }
    return m_detail;
}

ImageView* TableCell::imageView()
{
    if (!m_image) {
        m_image = add<ImageView>(Picture(), ContentMode::AspectFit);
        m_image->pin().left(15).centerY();
        placeParts();
    }
    return m_image;
}

void TableCell::setShowsArrow(bool shows)
{
    if (!m_arrow) {
        m_arrow = add<ImageView>("platform_arrow");
        m_arrow->pin().right(15).centerY();
    }
    m_arrow->setVisible(shows);
    placeParts();
}

void TableCell::placeParts()
{
    const Anchor end = m_arrow && !m_arrow->isHidden() ? m_arrow->leftEdge() - 10 : rightEdge() - 15;
    if (m_detail)
        m_detail->pin().fillY().right(end);
    if (m_text) {
        m_text->pin().fillY().left((m_image ? m_image->rightEdge() : leftEdge()) + 15);
        m_text->pin().right(m_detail ? m_detail->leftEdge() - 6 : end);
    }
}

void TableCell::setPressed(bool pressed)
{
    m_isPressed = pressed;
    update();
}

void TableCell::draw(QPainter& painter)
{
    if (m_isPressed && highlightsWhenPressed)
        painter.fillRect(rect(), QColor(0, 0, 0, 25));
}

TableView::TableView(Style style)
    : m_style(style)
{
    alwaysBounceVertical = true;
    post(this, [this] { m_isLoaded ? void() : reloadData(); });
}

void TableView::reloadData()
{
    m_isLoaded = true;
    for (const auto& [path, view] : std::exchange(m_shown, {}))
        retire(view);

    m_items.clear();
    qreal top = 0;
    const auto append = [&](IndexPath path, qreal height) {
        if (height > 0)
            m_items.push_back({path, std::exchange(top, top + height), height});
    };
    const qsizetype sections = numberOfSections ? numberOfSections() : 1;
    for (int section = 0; section < sections; ++section) {
        append({section, headerRow}, heightForHeader ? heightForHeader(section) : 0);
        const qsizetype rows = numberOfRows ? numberOfRows(section) : 0;
        for (int row = 0; row < rows; ++row)
            append({section, row}, heightForRow ? heightForRow({section, row}) : rowHeight);
        append({section, footerRow}, heightForFooter ? heightForFooter(section) : 0);
    }
    updateContentSize();
}

void TableView::updateContentSize()
{
    const qreal end = headerHeight() + (m_items.empty() ? 0 : m_items.back().top + m_items.back().height);
    if (m_footer)
        m_footer->pin().top(end);
    setContentSize({0, end + (m_footer ? m_footer->frame().height() : 0)});
    showVisibleItems();
}

void TableView::replaceEndView(View*& slot, View* view)
{
    if (slot && slot != view) {
        slot->onFrameChanged = {};
        slot->remove();
    }
    slot = view;
    if (view) {
        addSubview(view);
        view->pin().fillX().top();
        view->onFrameChanged = [this] { updateContentSize(); };
    }
    updateContentSize();
}

void TableView::layoutSubviews()
{
    ScrollView::layoutSubviews();
    showVisibleItems();
}

void TableView::showVisibleItems()
{
    if (m_isShowing || frame().isEmpty())
        return;
    const QScopedValueRollback showing(m_isShowing, true);
    const qreal top = contentOffset().y() - headerHeight();
    const qreal bottom = top + frame().height();
    const auto first = std::ranges::partition_point(m_items, [top](const Item& i) { return i.top + i.height <= top; });
    const auto last = std::ranges::partition_point(m_items, [bottom](const Item& i) { return i.top < bottom; });
    std::vector<Item> wanted(first, std::max(first, last));

    if (const Item* header =
            m_style == Style::Plain && !wanted.empty() ? itemAt({first->path.section, headerRow}) : nullptr) {
        const auto next =
            std::ranges::upper_bound(m_items, IndexPath{header->path.section, footerRow}, {}, &Item::path);
        const qreal sectionEnd = std::prev(next)->top + std::prev(next)->height;
        if (wanted.front().path == header->path)
            wanted.erase(wanted.begin());
        wanted.push_back(
            {header->path, std::max(header->top, std::min(top, sectionEnd - header->height)), header->height});
    }

    std::erase_if(m_shown, [&](const auto& shown) {
        const bool hasLeft = std::ranges::find(wanted, shown.first, &Item::path) == wanted.end();
        if (hasLeft)
            retire(shown.second);
        return hasLeft;
    });
    for (const Item& item : wanted)
        showItem(item);
}

void TableView::showItem(const Item& item)
{
    const QRectF box(0, headerHeight() + item.top, frame().width(), item.height);
    if (!m_shown.contains(item.path)) {
        View* view = makeView(item.path);
        m_shown[item.path] = view;
        if (view) {
            view->setFrame(box);
            if (view->superview() != this)
                addSubview(view);
            view->show();
        }
    } else if (View* view = m_shown[item.path]; view && view->frame() != box) {
        view->setFrame(box);
    }
}

View* TableView::makeView(IndexPath path)
{
    if (path.row == headerRow || path.row == footerRow) {
        const auto& make = path.row == headerRow ? viewForHeader : viewForFooter;
        View* view = make ? make(path.section) : nullptr;
        if (view)
            view->level = Level::Progress; // over the rows that pass under it
        return view;
    }

    TableCell* cell = cellForRow ? cellForRow(path) : nullptr;
    if (!cell)
        return nullptr;
    std::erase_if(m_spare, [cell](const auto& spare) { return spare.second == cell; });
    cell->indexPath = path;
    if (didSelectRow)
        cell->onTap = [this, cell] { notify(didSelectRow, IndexPath(cell->indexPath)); };
    if (separatorColor.isValid() && !cell->m_separator) {
        cell->m_separator = cell->addLine(separatorColor);
        cell->m_separator->pin().left(separatorInset).bottom();
    }
    return cell;
}

void TableView::retire(View* view)
{
    if (auto* cell = dynamic_cast<TableCell*>(view); cell && cell->level == Level::Normal) {
        cell->hide();
        // Cells that are made anew each time would pile up.
        if (m_spare.count(typeid(*cell)) < 32) {
            m_spare.emplace(typeid(*cell), cell);
            return;
        }
    }
    if (view)
        view->remove();
}

TableCell* TableView::takeSpare(std::type_index type)
{
    const auto spare = m_spare.lower_bound(type);
    if (spare == m_spare.end() || spare->first != type)
        return nullptr;
    TableCell* cell = m_spare.extract(spare).mapped();
    cell->prepareForReuse();
    return cell;
}

const TableView::Item* TableView::itemAt(IndexPath path) const
{
    const auto item = std::ranges::lower_bound(m_items, path, {}, &Item::path);
    return item != m_items.end() && item->path == path ? &*item : nullptr;
}

TableCell* TableView::cellAt(IndexPath path) const
{
    const auto shown = m_shown.find(path);
    return shown == m_shown.end() ? nullptr : dynamic_cast<TableCell*>(shown->second.data());
}

QList<TableCell*> TableView::visibleCells() const
{
    QList<TableCell*> cells;
    for (const auto& [path, view] : m_shown) {
        if (TableCell* cell = cellAt(path))
            cells << cell;
    }
    return cells;
}

QRectF TableView::rectForRow(IndexPath path) const
{
    const Item* item = itemAt(path);
    return item ? QRectF(0, headerHeight() + item->top, frame().width(), item->height) : QRectF();
}

void TableView::scrollToRow(IndexPath path, bool animated)
{
    if (itemAt(path))
        setContentOffset({0, std::min(rectForRow(path).top(), offsetRange().bottom())}, animated);
}
