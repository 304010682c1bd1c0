/*
 * Takes an investment amount in a panel that slides up over a dimmed window, and hands it to the
 * delegate. The constructor builds the views empty, reloadViewData fills them for one product, and
 * show() brings them in with the keypad. A tap on the invest button checks the amount, closes the
 * popup and then tells the delegate. Closing is guarded by m_isClosing, so it happens once however
 * it is started.
 */
#include "invest/quick/ConvenientInvestView.h"

#include "Tools/Colors.h"
#include "invest/AmountEntry.h"
#include "ui/ButtonStyles.h"
#include "ui/CustomerProgressBar.h"

namespace {

constexpr qreal panelHeight = 341;
constexpr Duration slideTime = 400ms;

} // namespace

ConvenientInvestView::ConvenientInvestView()
    : blackView(add(Colors::black(0.7f)))
    , m_panel(add(Qt::white))
{
    isModal = true;
    setFrame(appWindow()->bounds());
    blackView->pin().fill();
    blackView->onTap = [this] { disShow(); };
    m_panel->pin().fillX().bottom().height(panelHeight);

    View* figures = m_panel->add();
    figures->setBorder(1, Colors::grey(223));
    figures->pin().fillX(5).top(5).height(70);
    buildFigures(figures);

    View* entry = m_panel->add(Colors::grey(248));
    entry->pin().fillX().below(figures, 5).height(45);
    m_investButton = entry->add<Button>(QString(), 16);
    m_investButton->pin().size(90, 35).right(10).top(5);
    m_investButton->onTap = [this] { clickTouziButton(); };
    m_amount = entry->add<AmountEntry>();
    m_amount->setBackgroundColor(Qt::white);
    m_amount->setBorder(0.5, Colors::grey(204));
    m_amount->setCornerRadius(5);
    m_amount->setPadding(6);
    m_amount->setClearButton(true);
    m_amount->pin().left(10).before(m_investButton, 10).matchY(m_investButton);
    // Putting the keypad away closes the whole popup, just as a tap on the dimmed window does.
    m_amount->onHideKey = [this] { disShow(); };
}

void ConvenientInvestView::buildFigures(View* box)
{
    auto* arrow = box->add<ImageView>("rightboult.png");
    m_title = box->add<Label>(QString(), boldFont(15));
    m_title->pin().left(10).before(arrow, 5).top(3).height(20);
    arrow->pin().size(8, 13).right(6).top(6.5);
    m_progress = box->add<CustomerProgressBar>();
    m_progress->pin().fillX(1).below(m_title, 3).height(2);

    // The last column is fixed at 80 and the first two share the rest. In a box 310 wide a column
    // is 109, so the values start at 10, 119 and 228, and the last ends 2 before the edge.
    const qreal column = (box->frame().width() - 92) / 2;
    for (const char* text : {"预期年化收益率", "投资限额(元)", "每万元收益(元)"}) {
        const qreal left = 10 + column * m_values.size();
        auto* value = box->add<Label>(QString(), boldFont(11));
        value->setShrinksToFit(true);
        value->pin().left(left).width(m_values.size() < 2 ? column - 3 : 80).below(m_progress, 4).height(15);
        box->add<Label>(text, 11, Colors::grey(100))->pin().left(left).below(value, 3);
        m_values << value;
    }
}

// The order of m_values is that of the captions in buildFigures.
void ConvenientInvestView::reloadViewData(const ConvenientInvestManager& data)
{
    m_title->setText(QString("%1:期限%2").arg(data.productName, data.productTimeLimit));
    m_values[0]->setText(data.yearRate);
    m_values[1]->setText(data.limitInvest);
    m_values[2]->setText(data.rateOfWW);
    // At 100 the bar takes the grey of its track; below that it is blue. The schedule is a
    // percentage, so 45 fills 0.45 of the bar.
    m_progress->setProgressTintColor(data.schedule == 100 ? Colors::greyE2 : QColor(76, 132, 179), Colors::greyE2);
    m_progress->setProgressValue(qreal(data.schedule) / 100);
    m_investButton->setTitle(data.is_pre_buy ? "预售投资" : "立即投资");
    (data.is_pre_buy ? Styles::BlueStyle : Styles::orangeStyle)(m_investButton);
    m_amount->setText(data.investLimit);
    // A step of 1 or less leaves the keypad's own setting as it is.
    if (data.increaseNum > 1)
        m_amount->keypad->resetKeyBoardIncreaseNum(data.increaseNum);
}

// Other popups are removed at once, without their slide. The dimming comes down from above while
// the panel rises by its own height.
void ConvenientInvestView::show()
{
    for (ConvenientInvestView* other : appWindow()->findAll<ConvenientInvestView>())
        other->remove();
    appWindow()->addSubview(this);
    blackView->setTranslation({0, -screenHeight()});
    blackView->animateTranslation({}, slideTime);
    m_panel->setTranslation({0, panelHeight});
    m_panel->animateTranslation({}, slideTime);
    m_amount->beginEditing();
    m_amount->keypad->show();
}

void ConvenientInvestView::disShow()
{
    // The exchange sets the flag and tells whether it was set already, so a second call returns
    // before it restarts the slides.
    if (std::exchange(m_isClosing, true))
        return;
    m_amount->keypad->disShow();
    m_amount->endEditing();
    blackView->animateTranslation({0, -screenHeight()}, slideTime);
    m_panel->animateTranslation({0, panelHeight}, slideTime, [this] { remove(); });
}

void ConvenientInvestView::hiddenCurrentView(bool hidden)
{
    for (ConvenientInvestView* popup : appWindow()->findAll<ConvenientInvestView>())
        popup->setHidden(hidden);
    // The keypad needs a call of its own besides the hiding of the popups.
    CustomKeyboardViewNew::hiddenKeyBoardView(hidden);
}

void ConvenientInvestView::clickTouziButton()
{
    if (m_isClosing || !m_amount->checkInput())
        return;
    // This only starts the slide. The views last until it ends, so the amount can still be read
    // for the delegate below, while a second tap is turned away by m_isClosing.
    disShow();
    if (delegate)
        delegate->convenientInvestViewInvestClicked(this, m_amount->text());
}
