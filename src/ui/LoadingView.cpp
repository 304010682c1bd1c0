/*
 * Draws the header or footer of a list as a line of text with an arrow and a spinner in the same
 * place. Callers move it through its states with `setState`, which swaps the text and decides
 * which of the two is seen; at the end neither is.
 */
#include "ui/LoadingView.h"

#include "Tools/Colors.h"
#include "platform/Environment.h"
#include "platform/ImageView.h"
#include "platform/Label.h"
#include "platform/Spinner.h"

LoadingView::LoadingView(bool atTop)
    : View(Colors::greyF0)
    , m_atTop(atTop)
{

    m_stateLine = add<Label>(atTop ? "下拉可以刷新" : "上拉可以加载更多", scaled(13), Colors::grey66, Qt::AlignHCenter);
    m_stateLine->pin().fillX().height(40);
    // The text keeps to the edge that a pull brings into view first.
    if (atTop)
        m_stateLine->pin().bottom(10);
    else
        m_stateLine->pin().top(10);

    // The footer's arrow keeps clear of its longest text, which grows with the screen.
    const qreal fromMiddle = atTop ? (screenWidth() > 320 ? 115 : 100) : scaled(52) + 22;
    m_arrow = add<ImageView>(atTop ? "blueArrow" : "blueArrowDown", ContentMode::AspectFit);
    // With a header 375 wide on a screen of that width, the arrow starts at 187.5 - 115 = 72.5.
    m_arrow->pin().size(20, 40).left(centerXAnchor() - fromMiddle).centerYOn(m_stateLine);
    m_spinner = add<Spinner>();
    m_spinner->pin().centerXOn(m_arrow).centerYOn(m_arrow);
    m_spinner->hide();
}

void LoadingView::setState(State state)
{
    // `m_state` takes the new value as the old one is compared, so `stateText` and `isLoading`
    // below already answer for the new state.
    if (std::exchange(m_state, state) == state)
        return;
    m_stateLine->setText(stateText());
    m_arrow->setVisible(state == State::Normal || state == State::Armed);
    m_spinner->setVisible(isLoading());
}

QString LoadingView::stateText() const
{
    switch (m_state) {
    case State::Normal:
        return m_atTop ? "下拉可以刷新" : "上拉加载更多";
    case State::Armed:
        return m_atTop ? "松手可以刷新" : "释放加载更多";
    case State::Loading:
        return m_atTop ? "正在刷新中.." : "正在加载";
    case State::End:
        break;
    }
    return "没有了哦";
}
