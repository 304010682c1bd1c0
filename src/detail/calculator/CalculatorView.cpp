#include "detail/calculator/CalculatorView.h"

#include "Tools/Colors.h"
#include "ui/ButtonStyles.h"

#include <QKeyEvent>

namespace {

const QColor rateColor = QColor::fromRgbF(1, 0.43f, 0.25f);
const QColor termColor = QColor::fromRgbF(0.29f, 0.54f, 0.95f);
const QColor amountColor = QColor::fromRgbF(0.17f, 0.49f, 0.76f);
const QColor resultColor = QColor::fromRgbF(0.22f, 0.73f, 0.08f);
const QColor captionColor = Colors::grey(143);
constexpr Duration slideTime = 300ms;

bool isShortScreen()
{
    return screenHeight() < 568;
}

StyledText figure(const QString& number, const QString& unit)
{
    return number.isEmpty() ? StyledText("暂无数据") : StyledText(number, {}, boldFont(25)).append(unit);
}

} // namespace

CalculatorView::CalculatorView()
    : m_card(add(Colors::background))
    , m_pad(add<CustomNumberboardView>())
{
    m_card->setCornerRadius(10, true);
    // On a short screen the card is drawn tighter, so that it fits between the navigation bar and the keypad.
    m_card->pin().fillX(20).top(isShortScreen() ? 66 : 68).height(isShortScreen() ? 180 : 235);
    buildForm(buildFigures(buildHeader()));
    m_pad->delegate = this;
    m_pad->pin().fillX().bottom();
}

View* CalculatorView::buildHeader()
{
    auto* header = m_card->add<Label>("收益计算器", 14 * screenHeight() / 480, Qt::black, Qt::AlignHCenter);
    header->setBackgroundColor(Colors::greyE8);
    header->pin().fillX().top().height(isShortScreen() ? 34 : 45);
    Button* close = Button::withImage("closematch", "关闭");
    header->addSubview(close);
    close->pin().right(10).centerY().size(30, 30);
    close->onTap = [this] { cancelClicked(); };
    return header;
}

View* CalculatorView::buildFigures(View* header)
{
    View* figures = m_card->add();
    figures->pin().fillX().below(header).height(isShortScreen() ? 46 : 52);
    figures->addLine(Colors::line)->pin().height(1);
    figures->addLine(Colors::line)->pin().height(1).bottom();
    figures->add(Colors::line)->pin().centerX().width(1).fillY();

    const auto addFigure = [figures](const QString& caption, const QColor& color) {
        auto* value = figures->add<Label>("", boldFont(10), color, Qt::AlignHCenter);
        const qreal top = isShortScreen() ? 1 : 3;
        value->pin().width(figures->widthAnchor() / 2).top(top).height(30);
        figures->add<Label>(caption, 11, color, Qt::AlignHCenter)->pin().matchX(value).top(top + 28).bottom(1);
        return value;
    };
    m_rate = addFigure("预期年化收益率", rateColor);
    m_term = addFigure("期限", termColor);
    m_term->pin().right();
    return figures;
}

void CalculatorView::buildForm(View* figures)
{
    const auto addCaption = [this](const QString& text, View* above, qreal gap) {
        auto* caption = m_card->add<Label>(text, 14, captionColor, Qt::AlignHCenter);
        caption->pin().left().right(m_card->centerXAnchor() - 10).below(above, gap).height(25);
        return caption;
    };
    Label* amountCaption = addCaption("投资金额(元)", figures, isShortScreen() ? 8 : 15);
    auto* box = m_card->add<ImageView>("textfield");
    box->pin().after(amountCaption).right(10).centerYOn(amountCaption).height(35);
    m_amount = box->add<TextField>("请输入投资金额", 14);
    m_amount->setKeyboard(TextField::Keyboard::None);
    m_amount->setTextColor(amountColor);
    m_amount->setPadding(10);
    m_amount->setClearButton(true);
    m_amount->pin().fill();

    Label* resultCaption = addCaption("到期本息(元)", amountCaption, isShortScreen() ? 4 : 5);
    m_result = m_card->add<Label>("暂无数据", 14, resultColor);
    m_result->setShrinksToFit(true);
    m_result->pin().matchX(box).matchY(resultCaption);

    auto* calculate = m_card->add<Button>("计算");
    Styles::BlueStyle(calculate);
    calculate->pin().fillX(30).below(m_result, isShortScreen() ? 4 : 20).height(30);
    calculate->onTap = [this] { matchCalculatorClicked(); };
}

void CalculatorView::reloadCalcuatorView(const CalculatorDataManager& project)
{
    m_prjID = project.prjID;
    m_rate->setText(figure(project.yearRate, "%"));
    m_term->setText(figure(project.deadline, project.deadlineUnit));
}

void CalculatorView::showFromView(View* host)
{
    isModal = true;
    host->addSubview(this);
    pin().fill();
    for (View* part : subviews()) {
        part->setTranslation({0, frame().height() - part->frame().top()});
        part->animateTranslation({}, slideTime);
    }
    m_amount->beginEditing();
}

void CalculatorView::disMissKeyboard()
{
    m_isClosing = true;
    m_amount->endEditing();
    m_pad->animateTranslation({0, m_pad->frame().height()}, slideTime);
    m_card->animateTranslation({0, -m_card->frame().bottom()}, slideTime, [this] { remove(); });
}

void CalculatorView::cancelClicked()
{
    if (m_isClosing)
        return;
    disMissKeyboard();
    if (delegate)
        delegate->calculatorViewDidDismiss(this);
}

bool CalculatorView::keyPressed(const QKeyEvent& event)
{
    if (event.key() != Qt::Key_Escape)
        return false;
    cancelClicked();
    return true;
}

void CalculatorView::numberKeyboardInput(const QString& digit)
{
    m_amount->setText(m_amount->text() + digit);
}

void CalculatorView::numberKeyboardBackspace()
{
    QString text = m_amount->text();
    text.chop(1);
    m_amount->setText(text);
}

// The per-URL form drops an earlier request, whose late answer would be for another amount.
void CalculatorView::matchCalculatorClicked()
{
    if (m_amount->text().isEmpty())
        return;
    bussineDataService::shareAysnService(Api::Invest::calculator)
        .startHttpRequest({{"prj_id", m_prjID}, {"money", m_amount->text()}}, Api::Invest::calculator, false, {}, true,
                          this);
}

void CalculatorView::requestDidFinished(const Answer& answer)
{
    if (const Text result = Text::from(answer.backData); result.isPresent())
        m_result->setText(result);
}

void CalculatorView::requestFailed(const Answer& answer)
{
    showMessageOf(answer, "提示");
}
