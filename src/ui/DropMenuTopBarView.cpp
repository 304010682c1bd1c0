#include "ui/DropMenuTopBarView.h"

#include "Tools/Colors.h"
#include "platform/Environment.h"

namespace {

constexpr qreal arrowWidth = 16;
constexpr qreal arrowGap = 5;
constexpr qreal tapWidth = 200;

View* backdropIn(View* bar)
{
    View* backdrop = bar->add(Colors::background);
    backdrop->pin().fillX().top().height(DropMenuTopBarView::barHeight);
    backdrop->add(Colors::grey(0xEB))->pin().fillX().bottom().height(1);
    return backdrop;
}

} // namespace

DropMenuTopBarView::DropMenuTopBarView()
    : titleLabel(backdropIn(this)->add<Label>("", scaled(14), Qt::black, Qt::AlignHCenter))
    , arrowImg(add<ImageView>("jiaodown", ContentMode::AspectFit))
    , bottomView(add(Colors::orange))
    , menuBtn(add())
{
    setFrame(0, 0, screenWidth(), barHeight);
    titleLabel->setShrinksToFit(true);
    titleLabel->pin().fillY().centerX(-(arrowGap + arrowWidth) / 2).width(100);
    // A square, so that the arrow is not clipped while it turns.
    arrowImg->pin().size(arrowWidth, arrowWidth).after(titleLabel, arrowGap).centerYOn(titleLabel);
    bottomView->pin().left(titleLabel->leftEdge()).right(arrowImg->rightEdge()).top(47).height(2);
    menuBtn->pin().size(tapWidth, barHeight).centerX().top();
    menuBtn->onTap = [this] { menuTitleBtnClick(); };
}

void DropMenuTopBarView::resetFramWithTitle(const QString& title, bool isPerformAnimation)
{
    titleLabel->setText(title);
    titleLabel->pin().width(std::min(textSize(title, systemFont(18)).width(), tapWidth) + 1);
    menuBtn->setAccessibleName(title);
    if (isPerformAnimation)
        arrowAnimation();
}

void DropMenuTopBarView::menuTitleBtnClick()
{
    if (m_turn.isRunning())
        return;
    const bool opens = m_showNavPopView;
    arrowAnimationWithIsDownFlag(!opens);
    if (dropDelegate)
        dropDelegate->DropMenuTopBarButtonClickWithShowNavPopViewFlag(opens);
}

void DropMenuTopBarView::arrowAnimationWithIsDownFlag(bool down)
{
    m_showNavPopView = down;
    const auto step = [this, from = m_arrowAngle, to = down ? 0.0 : 180.0](qreal t) {
        m_arrowAngle = interpolated(from, to, t);
        arrowImg->setTransform(1, m_arrowAngle);
    };
    m_turn.start(300ms, step, {}, QEasingCurve::InQuad);
}
