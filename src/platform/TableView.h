#pragma once

#include "platform/ScrollView.h"

#include <typeindex>

class ImageView;
class Label;

struct IndexPath {
    int section = 0;
    int row = 0;
    friend auto operator<=>(const IndexPath&, const IndexPath&) = default;
};

/// One row. Add subviews to it directly; it is white unless told otherwise.
class TableCell : public View {
public:
    TableCell();

    // The parts of a plain row, each made at first use.
    Label* textLabel();
    /// Grey, on the right.
    Label* detailTextLabel();
    ImageView* imageView();
    void setShowsArrow(bool shows);

    /// Called before the cell is handed out again: clear everything that a fill might leave as it was.
    virtual void prepareForReuse() { }

    /// Where the cell stands now.
    IndexPath indexPath;
    bool highlightsWhenPressed = true;

    QAccessible::Role role() const override { return QAccessible::ListItem; }
    void setPressed(bool pressed) override;

protected:
    void draw(QPainter& painter) override;

private:
    friend class TableView;
    void placeParts();

    Label* m_text = nullptr;
    Label* m_detail = nullptr;
    ImageView* m_image = nullptr;
    ImageView* m_arrow = nullptr;
    View* m_separator = nullptr;
    bool m_isPressed = false;
};

/// Rows in sections, of which only those in view exist. Set the functions, then call `reloadData()`:
///
///     table->numberOfRows = [this](int) { return m_rows.size(); };
///     table->cellForRow = [=, this](IndexPath path) {
///         auto* cell = table->dequeue<RecordCell>();
///         cell->show(m_rows.value(path.row));
///         return cell;
///     };
class TableView : public ScrollView {
public:
    /// Section headers stay at the top in a plain table, and scroll away in a grouped one.
    enum class Style { Plain, Grouped };

    explicit TableView(Style style = Style::Plain);

    /// Call it whenever the rows or their heights have changed.
    void reloadData();

    /// A cell of this class that has left the screen, or a new one made from the arguments.
    template <class Cell = TableCell, class... Arguments>
    Cell* dequeue(Arguments&&... arguments)
    {
        TableCell* cell = takeSpare(typeid(Cell));
        return cell ? static_cast<Cell*>(cell) : new Cell(std::forward<Arguments>(arguments)...);
    }

    /// Null for a row that is out of view.
    TableCell* cellAt(IndexPath path) const;
    QList<TableCell*> visibleCells() const;
    QRectF rectForRow(IndexPath path) const;
    void scrollToRow(IndexPath path, bool animated = false);

    /// Views above the first and below the last section, owned by the table. They keep their own height.
    void setTableHeaderView(View* view) { replaceEndView(m_header, view); }
    void setTableFooterView(View* view) { replaceEndView(m_footer, view); }
    View* tableHeaderView() const { return m_header; }
    View* tableFooterView() const { return m_footer; }

    std::function<qsizetype()> numberOfSections; // 1 when unset
    std::function<qsizetype(int section)> numberOfRows;
    std::function<qreal(IndexPath)> heightForRow; // `rowHeight` when unset
    /// Answers a dequeued or a new cell; the table owns it.
    std::function<TableCell*(IndexPath)> cellForRow;
    std::function<void(IndexPath)> didSelectRow;
    std::function<qreal(int section)> heightForHeader;
    std::function<qreal(int section)> heightForFooter;
    /// Answer a new view or null; the table deletes it when it leaves the screen or at the next reload.
    std::function<View*(int section)> viewForHeader;
    std::function<View*(int section)> viewForFooter;

    qreal rowHeight = 44;
    /// The line under each row; there is none while this is invalid.
    QColor separatorColor;
    qreal separatorInset = 15;

protected:
    void didScroll() override { showVisibleItems(); }
    void layoutSubviews() override;

private:
    static constexpr int headerRow = -1;
    static constexpr int footerRow = std::numeric_limits<int>::max();
    struct Item {
        IndexPath path;
        qreal top;
        qreal height;
    };

    void showVisibleItems();
    void showItem(const Item& item);
    View* makeView(IndexPath path);
    void retire(View* view);
    TableCell* takeSpare(std::type_index type);
    void replaceEndView(View*& slot, View* view);
    const Item* itemAt(IndexPath path) const;
    qreal headerHeight() const { return m_header ? m_header->frame().height() : 0; }
    void updateContentSize();

    Style m_style;
    /// Tops are measured from below the table's header.
    std::vector<Item> m_items;
    std::map<IndexPath, QPointer<View>> m_shown;
    std::multimap<std::type_index, TableCell*> m_spare;
    View* m_header = nullptr;
    View* m_footer = nullptr;
    bool m_isLoaded = false;
    bool m_isShowing = false;
};
