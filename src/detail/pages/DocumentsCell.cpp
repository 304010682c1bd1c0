/*
 * Shows a project's documents as a two-column grid of captioned thumbnails inside a single table
 * row. showDocuments stores the list and reloads the grid, which calls back into sudokuGirdView to
 * fill each tile by index. heightFor uses the same row count and tile height, so the table can
 * size the row before the cell exists.
 */
#include "detail/pages/DocumentsCell.h"

#include "Tools/Colors.h"
#include "platform/Spinner.h"
#include "platform/Views.h"
#include "platform/WebImageLoader.h"

namespace {

constexpr qreal captionRoom = 40;

qreal margin()
{
    return screenWidth() > 320 ? 20 : 15;
}

qreal tileHeight()
{
    // Two tiles share the width left by three margins, in the ratio 282 to 193: at 375 wide, 315 /
    // 2 = 157.5 across and about 108 high.
    return (screenWidth() - 3 * margin()) / 2 * 193 / 282;
}

qsizetype rowsFor(qsizetype count)
{
    // Rounds up, so 3 documents take 2 rows and none take 0.
    return (count + 1) / 2;
}

} // namespace

DocumentsCell::DocumentsCell()
    : m_grid(add<SudokuGirdView>())
{
    highlightsWhenPressed = false;
    m_grid->delegate = this;
    m_grid->pin().fill();
}

qreal DocumentsCell::heightFor(qsizetype count)
{
    return qreal(rowsFor(count)) * (tileHeight() + captionRoom);
}

void DocumentsCell::showDocuments(const QList<CaiLiaoModel>& documents, std::function<void(int)> onSelect)
{
    // Must be stored before the reload, because the tiles read their document from this list.
    m_documents = documents;
    m_onSelect = std::move(onSelect);
    m_grid->reloadGirdView(
        {.girdLeft = margin(), .girdRight = margin(), .girdX = margin(), .row = rowsFor(documents.size()), .colum = 2},
        documents.size());
}

void DocumentsCell::sudokuGirdView(View* cell, int index)
{
    const CaiLiaoModel& document = m_documents[index];
    cell->setAccessibleName(document.name);
    cell->onTap = [this, index] { notify(m_onSelect, index); };

    View* tile = cell->add(Qt::white);
    tile->setBorder(0.5, Colors::line);
    tile->pin().fillX(0.5).top().height(tileHeight());
    cell->add<Label>(document.name, 13, Colors::greyAA, Qt::AlignHCenter)->pin().fillX().below(tile).height(28);

    auto* picture = tile->add<ImageView>(Picture(), ContentMode::AspectFit);
    picture->pin().fill(3);
    auto* spinner = picture->add<Spinner>();
    spinner->pin().center();
    WebImageLoader::shared().load(document.smallUrl(), picture, [picture, spinner](const QImage& image) {
        spinner->remove();
        picture->setImage(image);
    });
}
