/*
 * Shows the safety measures under a header picture, with a buy bar at the foot. The view does not
 * act on input itself: taps on rows and swipes go to `safeDelegate` if there is one, and the
 * button reports through `onBuy`. Rows come from a fixed table, and the delegate learns only the
 * position, so changing the order changes what a tap means.
 */
#include "account/history/SafeensureView.h"

#include "Tools/Colors.h"
#include "account/InsurerNote.h"

namespace {

const QColor barColor{0x26, 0x80, 0xBE};

constexpr struct {
    const char* icon;
    const char* title;
} measures[] = {
    {"zup_finance_safebuyback", "回购承诺"},          {"zup_finance_safemoey", "担保代偿"},
    {"zup_finance_saferisk", "风险拔备金垫付"},       {"zup_finance_peoplesafe", "Halvenor全额承保"},
    {"zup_finace_companybackground", "上市企业背景"},
};

} // namespace

SafeensureTableViewCell::SafeensureTableViewCell()
    : backView(add(barColor))
    , iconImageView(backView->add<ImageView>())
    , titleLabel(backView->add<Label>("", 14, Qt::white))
{
    highlightsWhenPressed = false;
    // Lets what lies behind the row show around the coloured bar.
    setBackgroundColor(Qt::transparent);
    backView->setCornerRadius(5);
    // A bar of 45 centred in the table's rows of 55 leaves 5 above and below, hence 10 between
    // neighbouring bars.
    backView->pin().fillX(50).centerY().height(45);
    iconImageView->pin().left(10).centerY();
    titleLabel->pin().left(40).right(20).fillY();
    backView->add<ImageView>("zup_finance_saferightimg")->pin().right(10).centerY();
}

SafeensureView::SafeensureView(const QRectF& frame)
{
    setFrame(frame);
    add<ImageView>("zup_finance_backimg")->pin().fill();

    View* header = new View;
    // The width is read from `frame` once, because the header is handed to the table and not
    // pinned here. The picture of 170 in a height of 190 leaves 10 above and below.
    header->setFrame(0, 0, frame.width(), 190);
    header->add<ImageView>("zup_finance_safetop")->pin().center().size(170, 170);

    auto* table = add<TableView>();
    // `addBuyBar` runs inside this expression, and the bar it returns sets the table's lower edge:
    // in a view 600 high, the bar takes 45 and the table gets 555.
    table->pin().fillX().top().above(addBuyBar());
    table->showsScrollIndicator = false;
    table->setTableHeaderView(header);
    table->rowHeight = 55;
    table->numberOfRows = [](int) { return qsizetype(std::size(measures)); };
    table->cellForRow = [table](IndexPath path) {
        auto* cell = table->dequeue<SafeensureTableViewCell>();
        cell->iconImageView->setImage(measures[path.row].icon);
        cell->titleLabel->setText(measures[path.row].title);
        return cell;
    };
    // The delegate is looked up at the moment of the tap, so it can be set after the view has been
    // built.
    table->didSelectRow = [this](IndexPath path) {
        if (safeDelegate)
            safeDelegate->safeensuredidSelectRowAtIndexPath(path);
    };
    table->onSwipe(Direction::Left, [this] {
        if (safeDelegate)
            safeDelegate->leftSwipe();
    });
    table->onSwipe(Direction::Right, [this] {
        if (safeDelegate)
            safeDelegate->rightSwipe();
    });
    table->reloadData();
}

View* SafeensureView::addBuyBar()
{
    // Nothing would read an amount typed here, so the bar holds none: the insurer's line beside the button instead.
    View* bar = add(Qt::white);
    bar->pin().fillX().bottom().height(45);
    bar->addLine(Colors::line);
    auto* buy = bar->add<Button>("立即购买", 16);
    buy->setBackgroundColor(Colors::orange);
    buy->pin().right().width(70).fillY();
    // `onBuy` is likewise read at the tap, through `this`, and may be assigned after construction.
    buy->onTap = [this] { notify(onBuy); };
    bar->add<InsurerNote>(InsurerNote::shield, QSizeF(12, 15), 12, Colors::grey99)->pin().left(12).centerY();
    return bar;
}
