/*
 * Lays out a header with the rules banner, the extractable amount and two tabs, above a sideways
 * scroll view that holds the two record lists. Tabs and scroll view drive each other: a swipe
 * selects the tab for its offset, and a chosen tab restarts its list and scrolls to it. Taps on
 * the banner and the button leave through the delegate, and the owner puts the amount in with
 * reloadViewGoldLabel.
 */
#include "rewards/trial/ExperienceGoldView.h"

#include "Tools/Colors.h"
#include "platform/Views.h"

namespace {

const QColor faint = Colors::grey(0x93);

// A width of 414 gets the first picture, 375 the second and 320 the third. The picture's own
// height becomes the banner's height in the header.
Picture banner()
{
    if (screenWidth() > 375)
        return "zup_tyj_bg_6p@3x.png";
    return screenWidth() > 320 ? "zup_tyj_bg_6@2x.png" : "zup_tyj_bg_5@2x.png";
}

} // namespace

ExperienceGoldView::ExperienceGoldView()
{
    // Built first, since the scroll view is pinned below it and onScroll uses the tabs made there.
    View* header = layoutHeaderView();

    contentScroll = add<ScrollView>();
    contentScroll->pin().fillX().below(header).bottom();
    contentScroll->isPagingEnabled = true;
    contentScroll->showsScrollIndicator = false;
    contentScroll->setContentSize({2 * screenWidth(), 0});
    contentScroll->onScroll = [this] {
        // The cast drops the fraction: at a width of 375, offsets from 0 up to just under 375 give
        // tab 0, and 375 gives tab 1. The second tab is thus selected only when its page is fully
        // in view, and the first as soon as a swipe back begins.
        m_ItemView->selectIndex(int(contentScroll->contentOffset().x() / screenWidth()));
    };

    acquireContentView = contentScroll->add<ExperienceGoldAcquireRecordListView>();
    acquireContentView->pin().fill();
    useContentView = contentScroll->add<ExperienceGoldUseRecordListView>();
    useContentView->pin().fillY().left(screenWidth()).width(screenWidth());
}

View* ExperienceGoldView::layoutHeaderView()
{
    // On the shortest screen the full header would leave less than one record in view.
    const bool isCompact = screenHeight() < 568;
    View* header = add(Qt::white);
    // A screen 480 high is compact and gets 260. Otherwise the width decides: 380 above 320, and
    // 330 up to it.
    header->pin().top().fillX().height(isCompact ? 260 : screenWidth() > 320 ? 380 : 330);

    auto* picture = header->add<ImageView>(banner());
    picture->pin().top().fillX().height(picture->image().size().height());
    picture->setAccessibleName("体验金规则");
    picture->onTap = [this] {
        if (delegate)
            delegate->experienceGoldViewdidClickRule();
    };

    m_ItemView = header->add<SelectItemView>(QStringList{"获得记录", "使用记录"});
    m_ItemView->pin().fillX().bottom().height(isCompact ? 40 : 50);
    m_ItemView->setBackgroundColor(Colors::greyF0);
    m_ItemView->reloadItemTilteColor(Qt::black, Qt::black);
    m_ItemView->delegate = this;

    View* container = header->add();
    // Takes what the banner and the tabs leave between them, so both must be placed before it.
    container->pin().fillX().below(picture).above(m_ItemView);
    addEarnings(container, isCompact);
    return header;
}

void ExperienceGoldView::addEarnings(View* container, bool isCompact)
{
    auto* icon = container->add<ImageView>("zup_tiyanjin_getmoney");
    icon->pin().size(16, 15.5).left(12).centerY(container->topEdge() + (isCompact ? 22 : 27));
    auto* caption = container->add<Label>("可提取收益:", 13, Colors::grey66);
    caption->pin().after(icon, 7).height(30).centerYOn(icon);

    m_extract = container->add<Button>("立即提取到账户", 16);
    m_extract->pin().fillX(15).height(isCompact ? 40 : 50).bottom(isCompact ? 9 : 20);
    m_extract->setCornerRadius(5);
    m_extract->setBackgroundColor(Colors::orange);
    m_extract->setTitleColor(Qt::white, Button::Disabled);
    m_extract->onTap = [this] {
        if (delegate)
            delegate->experienceGoldViewdidClickEarn();
    };

    m_amount = container->add<Label>("", 22, faint, isCompact ? Qt::AlignRight : Qt::AlignHCenter);
    m_amount->setShrinksToFit(true);
    // The compact header has no spare line for the amount, so it stands to the right of the
    // caption. Otherwise it fills the space between caption and button.
    if (isCompact)
        m_amount->pin().after(caption, 10).right(15).matchY(caption);
    else
        m_amount->pin().fillX().below(caption).above(m_extract);
}

void ExperienceGoldView::reloadViewGoldLabel(const QString& amount)
{
    if (amount.isEmpty())
        m_amount->setText("您还未获取到体验金");
    else
        m_amount->setText(StyledText(amount + ' ', Colors::orange).append("元", faint, systemFont(12)));

    // The amount is compared as text, so a zero has to come as "0.00" to disable the button.
    const bool canExtract = !amount.isEmpty() && amount != "0.00";
    m_extract->setEnabled(canExtract);
    m_extract->setBackgroundColor(canExtract ? Colors::orange : Colors::grey99);
}

void ExperienceGoldView::selectItemView(SelectItemView*, int index)
{
    if (index == 0)
        acquireContentView->restart();
    else
        useContentView->restart();
    // During a drag the finger sets the offset, and setting it here would pull the page away from
    // it. After a tap on a tab, index 1 moves to one screen width.
    if (!contentScroll->isDragging())
        contentScroll->setContentOffset({index * screenWidth(), 0});
}
