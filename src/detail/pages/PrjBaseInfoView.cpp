/*
 * Turns a project's information into titled sections and draws them in a folding list. The two
 * section builders store each section's content as JSON, and the view later tells from its shape
 * alone whether it is a text, a set of documents or a list of facts. The row count, height and
 * cell methods repeat that decision and must agree on it. Taps on a document or on the parent
 * project's button go to the delegate.
 */
#include "detail/pages/PrjBaseInfoView.h"

#include "detail/pages/DetailSingleRowCell.h"
#include "detail/pages/DocumentsCell.h"

namespace {

void addBasicFacts(UnfoldItems& sections, const QString& title, const PrjBaseInfoModel& model)
{
    if (!model.base_info)
        return;
    QList<KeyValueModel> facts = *model.base_info;
    // The tips travel as one more fact under a reserved label, by which the height and cell
    // methods recognise them.
    if (!model.prj_attribute_tips.isEmpty())
        facts.append({KeyValueModel::tipsKey, model.prj_attribute_tips});
    sections.append({title, toJson(facts)});
}

void addGroups(UnfoldItems& sections, const QList<KeyValueSecondModel>& groups)
{
    for (const KeyValueSecondModel& group : groups)
        sections.append({group.k, toJson(group.v)});
}

void addDocuments(UnfoldItems& sections, const QString& title, const PrjBaseInfoModel& model)
{
    if (model.cailiao)
        sections.append({title, toJson(*model.cailiao)});
}

// Judges by the first element: facts carry k and v, so none of the three document fields is
// present in them. A text or an empty array has no first element and counts as no documents.
bool holdsDocuments(const QJsonValue& content)
{
    const auto first = fromJson<CaiLiaoModel>(content[0]);
    return first.name.isPresent() || first.small.isPresent() || first.big.isPresent();
}

} // namespace

UnfoldItems lowerPageSections(const PrjBaseInfoModel& model)
{
    UnfoldItems sections;
    addBasicFacts(sections, {}, model);
    // Stored as a plain string, since isString() is what marks a section as text later.
    if (model.base_dscr)
        sections.append({model.base_dscr->k, QString(model.base_dscr->v)});
    addGroups(sections, model.borrower + model.fund_info + model.extension);
    addDocuments(sections, "公示材料", model);
    return sections;
}

UnfoldItems classicSections(const PrjBaseInfoModel& model)
{
    UnfoldItems sections;
    addBasicFacts(sections, "项目基本信息", model);
    addGroups(sections, model.extension);
    addDocuments(sections, "合同原件", model);
    return sections;
}

PrjBaseInfoView::PrjBaseInfoView()
    : m_sections(add<SecondUnfoldShowView>(this))
{
    m_sections->pin().fill();
    m_sections->showTable->alwaysBounceVertical = true;
}

qsizetype PrjBaseInfoView::secondUnfoldViewNumberOfRows(TableView*, int section, const UnfoldItems& items)
{
    const QJsonValue& content = items[section].value;
    // A text takes one row, and so do all documents together, as one grid. Facts take a row each,
    // so an empty list gives none.
    return content.isString() || holdsDocuments(content) ? 1 : content.toArray().size();
}

qreal PrjBaseInfoView::secondUnfoldViewHeightForRow(TableView*, IndexPath path, const UnfoldItems& items)
{
    const QJsonValue& content = items[path.section].value;
    if (content.isString())
        return DetailSingleRowCell::heightForText(content.toString());
    if (holdsDocuments(content))
        return DocumentsCell::heightFor(content.toArray().size());
    const auto fact = fromJson<KeyValueModel>(content[path.row]);
    // The tips row has a fixed height. Other facts, the parent project's row included, are
    // measured by their value.
    return fact.k == KeyValueModel::tipsKey ? DetailSingleRowCell::shortHeight
                                            : DetailSingleRowCell::heightForPair(fact.v);
}

TableCell* PrjBaseInfoView::secondUnfoldViewCellForRow(TableView* table, IndexPath path, const UnfoldItems& items)
{
    const QJsonValue& content = items[path.section].value;
    if (holdsDocuments(content)) {
        const auto documents = fromJson<QList<CaiLiaoModel>>(content);
        auto* cell = table->dequeue<DocumentsCell>();
        // The handler keeps its own copy of the list, as it may run long after this call has
        // returned.
        cell->showDocuments(documents, [this, documents](int index) {
            if (delegate)
                delegate->imagbtnselect(index, documents);
        });
        return cell;
    }

    auto* cell = table->dequeue<DetailSingleRowCell>();
    // For a text section there is no element to read, and the fact is not used; the string test
    // below comes first.
    const auto fact = fromJson<KeyValueModel>(content[path.row]);
    if (content.isString()) {
        cell->showText(content.toString(), false);
    } else if (fact.k == KeyValueModel::tipsKey) {
        cell->showTips(fact.v);
    } else if (fact.k == KeyValueModel::parentProjectKey) {
        cell->showViewPrjButton([this, prjId = fact.v] {
            if (delegate)
                delegate->requsetFatherPrjdata(prjId);
        });
    } else {
        cell->showPair(fact.k, fact.v);
    }
    return cell;
}

void PrjBaseInfoView::BackTopView()
{
    if (delegate)
        delegate->downSwipe1();
}
