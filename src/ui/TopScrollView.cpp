/*
 * Builds a row of channel buttons with an indicator that slides to the chosen one. A tap runs
 * through selectNameButton, which turns the linked pager once the slide has ended; a move of the
 * pager itself comes in through followPager. build reads m_status, m_names and the frame, so they
 * are set before it runs.
 */
#include "ui/TopScrollView.h"

#include "Tools/Colors.h"
#include "platform/Text.h"
#include "ui/Globle.h"
#include "ui/RootScrollView.h"
#include "ui/SharedView.h"

namespace {

constexpr int darkStatus = 1;
constexpr int plainStatus = 2;
constexpr Duration slide = 250ms;
const QColor deepOrange(0xFC, 0x71, 0x08);

} // namespace

// What differs between the three-across and the four-across strip. The dark status replaces the
// line, the colours and the indicator, and then only `across` still counts.
struct TopScrollView::Look {
    int across;
    Picture line;
    qreal lineHeight;
    QColor titleColor;
    // With status "2".
    QColor plainSelectedColor;
    Picture plainIndicator = {};
};

TopScrollView::TopScrollView(const QRectF& frame)
    : m_names{"推荐", "新手", "短期", "中期", "长期", "转让", "活动"}
{
    setFrame(frame);
    setBackgroundColor(Qt::white);
    showsScrollIndicator = false;
}

TopScrollView::TopScrollView(const QRectF& frame, const QStringList& nameArray)
    : TopScrollView(frame)
{
    setTitleNameArray(frame, nameArray);
}

TopScrollView::TopScrollView(const QRectF& frame, const QStringList& nameArray, int selectindex)
    : TopScrollView(frame)
{
    setBackgroundColor(Colors::background);
    m_names = nameArray;
    initWithNameButtons(selectindex);
}

TopScrollView* TopScrollView::shareInstance()
{
    return sharedView<TopScrollView>([] { return new TopScrollView({0, 0, 280, 44}); });
}

void TopScrollView::setTitleNameArray(const QRectF& frame, const QStringList& nameArray)
{
    setFrame(frame);
    m_names = nameArray;
    initWithNameButtons(0);
}

void TopScrollView::setStatus(const QString& status)
{
    m_status = status;
    if (Text(status).integer() == darkStatus)
        setBackgroundColor(Colors::grey(70));
    initWithNameButtons(m_userSelected - firstChannelID);
}

void TopScrollView::initWithNameButtons(int selectedIndex)
{
    build({3, "zupRecommondLine@2x", 0.5, Colors::grey55, Colors::orange}, selectedIndex);
}

void TopScrollView::initWithNameButtons()
{
    build({4, Picture::filled(Colors::orange), 1, Globle::colorFromHexRGB("808080"), {48, 155, 220}, "nav_bg"}, 0);
}

void TopScrollView::build(const Look& look, int selectedIndex)
{
    removeSubviews();
    m_buttons.clear();
    const bool isDark = Text(m_status).integer() == darkStatus;
    const bool isPlain = Text(m_status).integer() == plainStatus;
    // Rounds down to whole points: 280 over three gives 93, and seven names then make 651 of
    // content.
    const qreal width = std::floor(frame().width() / look.across);
    const qreal height = frame().height();
    setContentSize({width * m_names.size(), height});

    // Runs one strip width past the content, so a pull beyond the last button still shows the
    // line.
    if (!isDark)
        add<ImageView>(look.line)->setFrame(0, height - 1, frame().width() + contentSize().width(), look.lineHeight);
    m_shadowImageView = add<ImageView>(isDark ? "GBtab_arrow" : isPlain ? look.plainIndicator : "orangeline.png");
    m_shadowImageView->setFrame({});

    for (int index = 0; index < m_names.size(); ++index) {
        auto* button = add<Button>(m_names[index], 15, isDark ? Colors::grey(147) : look.titleColor);
        button->setTitleColor(isDark ? Qt::white : isPlain ? look.plainSelectedColor : deepOrange, Button::Selected);
        button->setFrame(index * width, 0, width, height - 2);
        button->onTap = [this, index] { selectNameButton(firstChannelID + index); };
        m_buttons << button;
    }

    // An index that names no button falls back to the first channel. With no names at all nothing
    // is marked and the indicator keeps its empty frame.
    m_userSelected = m_scrollViewSelected = firstChannelID + (m_buttons.value(selectedIndex) ? selectedIndex : 0);
    if (const Button* selected = buttonWithID(m_userSelected)) {
        markSelected(selected);
        m_shadowImageView->setFrame(indicatorFrameOn(selected));
    }
}

QRectF TopScrollView::indicatorFrameOn(const Button* button) const
{
    const QRectF box = button->frame();
    // A button at 93 and 93 wide has its centre at 139.5, so the arrow, 19 wide, starts at 130.
    if (Text(m_status).integer() == darkStatus)
        return {box.center().x() - 9.5, frame().height() - 10, 19, 10};
    return {box.x(), frame().height() - 2, box.width(), 2};
}

void TopScrollView::markSelected(const Button* selected)
{
    for (Button* button : m_buttons)
        button->setSelected(button == selected);
}

void TopScrollView::selectNameButton(int channelID)
{
    const Button* button = buttonWithID(channelID);
    adjustScrollViewContentX(button);
    if (button->isSelected())
        return;
    // The user's channel changes at once, the shown channel only when the slide ends, so the two
    // differ in between.
    m_userSelected = channelID;
    markSelected(button);
    m_shadowImageView->animateFrame(indicatorFrameOn(button), slide, [this, channelID] {
        m_scrollViewSelected = channelID;
        if (auto* pager = static_cast<RootScrollView*>(m_rootScrollView.data())) {
            pager->showPage(channelID - firstChannelID);
            pager->doScrollDelegate();
        }
    });
}

// Mirrors a tap in reverse: the shown channel changes first and the user's follows after the
// slide, with no button marked meanwhile. The id must name a button, whose frame is the goal of
// the slide.
void TopScrollView::followPager(int channelID)
{
    m_scrollViewSelected = channelID;
    markSelected(nullptr);
    m_shadowImageView->animateFrame(indicatorFrameOn(buttonWithID(channelID)), slide, [this, channelID] {
        markSelected(buttonWithID(channelID));
        m_userSelected = channelID;
    });
}

void TopScrollView::adjustScrollViewContentX(const Button* button)
{
    const QRectF shown = button->frame().translated(-contentOffset());
    if (shown.right() > frame().width() + 10)
        glideToX(button->frame().x());
    // Aims short of the button so that part of the one before stays in view: with buttons 93 wide,
    // the second goes to 65 instead of 93 and leaves 28 of the first showing.
    if (shown.left() < 5)
        glideToX(std::min(m_buttons.indexOf(button) * 65.0, button->frame().x()));
}

void TopScrollView::glideToX(qreal x)
{
    setContentOffset({std::min(x, offsetRange().right()), 0}, true);
}
