/*
 * Shows the bids on a project under a fixed header, one page at a time. The pager's requests go
 * out through the delegate, and the answer comes back through reloadInvestList, which hands the
 * parsed bids to the pager, or through pageFailed. The pager in turn fills the cells and decides
 * through onChange whether the empty notice covers the view. Header and rows build their labels
 * with the same code, so their columns line up.
 */
#include "detail/pages/InestRecordView.h"

#include "Tools/Colors.h"
#include "detail/pages/ProDetailTable.h"
#include "platform/Views.h"
#include "ui/NoRecordView.h"

namespace {

constexpr qreal rowHeight = 50;

/// The three columns, for the header and for each row. The margin on the left holds a bid's marks.
struct Columns {
    Columns(View* row, const QColor& color)
    {
        const auto addColumn = [&](qreal left, qreal right, Qt::Alignment alignment) {
            auto* label = row->add<Label>("", screenWidth() > 320 ? 14 : 13, color, alignment);
            label->setShrinksToFit(true);
            // The edges are given in design units and scaled to the screen; the bidder column,
            // from 23 to 100, is scaled(77) wide.
            label->setFrame(scaled(left), 0, scaled(right - left), rowHeight);
            return label;
        };
        bidder = addColumn(23, 100, Qt::AlignLeft);
        amount = addColumn(102, 180, Qt::AlignHCenter);
        time = addColumn(184, 317, Qt::AlignHCenter);
        row->add<ImageView>("menuViewLine")->pin().fillX().bottom().height(1);
    }

    void show(const QString& who, const QString& howMuch, const QString& when) const
    {
        bidder->setText(who);
        amount->setText(howMuch);
        time->setText(when);
    }

    Label* bidder;
    Label* amount;
    Label* time;
};

class BidCell : public TableCell {
public:
    BidCell()
        : m_columns(this, Colors::grey99)
        , m_appointment(addMark("appoint_mark", "预约"))
        , m_preSale(addMark("pre_sale_img", "预售"))
    {
        highlightsWhenPressed = false;
        m_columns.amount->setTextColor(Colors::orange);
    }

    void showBid(const InestRecModel& bid)
    {
        m_columns.show(bid.uname, bid.money, bid.ctime);
        const bool isAppointed = bid.is_appoint == "1";
        const bool isPreSale = bid.is_pre_sale == "1";
        // With both marks present, each moves 9 from the centre, one up and one down. Their
        // centres are then 18 apart, which leaves a gap of 3 between marks 15 high. A single mark
        // stays centred.
        const qreal apart = isAppointed && isPreSale ? 9 : 0;
        m_appointment->setVisible(isAppointed);
        m_appointment->pin().centerY(-apart);
        m_preSale->setVisible(isPreSale);
        m_preSale->pin().centerY(apart);
    }

private:
    View* addMark(const Picture& picture, const QString& name)
    {
        auto* mark = add<ImageView>(picture);
        mark->setAccessibleName(name);
        mark->pin().before(m_columns.bidder, 3).size(15, 15);
        return mark;
    }

    // Must stay declared before the marks: members are initialised in this order, and addMark pins
    // each mark to the bidder label.
    Columns m_columns;
    View* m_appointment;
    View* m_preSale;
};

} // namespace

InestRecordView::InestRecordView()
    : View(Qt::white)
{
    View* header = add(Colors::greyF0);
    header->pin().fillX().top().height(rowHeight);
    // The temporary only holds pointers; the labels were added to the header and stay there after
    // it is gone.
    Columns(header, Colors::grey66).show("投标人", "投标金额", "投标时间");

    auto* table = add<ProDetailTable>();
    table->rowHeight = rowHeight;
    table->pin().fillX().below(header).bottom();
    table->BackDeatilView = [this] {
        if (delegat)
            delegat->downSwipe3();
    };

    auto* noRecord = add<NoRecordView>();
    noRecord->setBackgroundColor(Colors::greyF0);
    noRecord->pin().fill();
    // Hidden until the pager reports a change, so the notice does not show while the first page is
    // still awaited.
    noRecord->hide();

    m_pager.pageKey = "page";
    m_pager.attach(table);
    m_pager.fillCells<BidCell>([](BidCell* cell, const InestRecModel& bid) { cell->showBid(bid); });
    m_pager.onChange = [this, noRecord] { noRecord->setVisible(m_pager.size() == 0); };
    m_pager.ask = [this](const Params& page) {
        if (delegat)
            delegat->NowpagereloadData(page);
    };
}

void InestRecordView::loadFirstPage()
{
    if (m_pager.page() == 0 && !m_pager.isLoading())
        m_pager.refresh();
}

void InestRecordView::reloadInvestList(const Answer& answer)
{
    // Only the bids are passed on; the page figures in the answer are not used here.
    m_pager.accept(answer, fromJson<InestRecListModel>(answer.backData).list);
}
