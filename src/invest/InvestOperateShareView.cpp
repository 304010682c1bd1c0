#include "invest/InvestOperateShareView.h"

#include "Tools/Colors.h"
#include "core/Api.h"
#include "core/Recharge.h"
#include "invest/AmountEntry.h"
#include "ui/CountDownTimeView.h"

namespace {

constexpr qreal buttonWidth = 110;
constexpr Duration slideTime = 300ms;

/// Back to front.
QList<View*> barsOf(ViewController* screen)
{
    NavigationController* stack = screen ? screen->navigationController() : nullptr;
    QList<View*> bars = stack ? stack->view()->subviews() : QList<View*>();
    bars.removeIf([](View* view) { return !dynamic_cast<InvestOperateShareView*>(view); });
    return bars;
}

Button* addActionButton(View* look, const QString& title, Action action)
{
    auto* button = look->add<Button>(title, 15);
    button->setBackgroundImage("项目列表投资按钮");
    button->pin().fillY().right().width(buttonWidth);
    button->onTap = std::move(action);
    return button;
}

} // namespace

InvestOperateShareView::InvestOperateShareView()
    : View(Qt::white)
{
    tag = detailTag;
    pin().fillX().bottom().height(barHeight);
    buildAmountEntry();
    buildCountdown();
    buildBalanceTooLow();
    m_closedLook = addLook(Colors::grey(0x9E));
    m_closedText = m_closedLook->add<Label>(QString(), 15, Qt::white, Qt::AlignHCenter);
    m_closedText->pin().fill();
}

InvestOperateShareView::~InvestOperateShareView()
{
    // The field loses the focus only after this class is gone.
    m_amount->onEndEditing = {};
}

View* InvestOperateShareView::addLook(const QColor& background)
{
    m_looks << add(background);
    m_looks.last()->pin().fill();
    m_looks.last()->hide();
    return m_looks.last();
}

void InvestOperateShareView::buildAmountEntry()
{
    m_entryLook = addLook(Qt::white);
    m_investButton = addActionButton(m_entryLook, {}, [this] { clickTouziButton(); });
    m_amount = m_entryLook->add<AmountEntry>();
    m_amount->pin().fillY().left(20).before(m_investButton, 2);
    m_amount->onBeginEditing = [this] { setEditing(true); };
    m_amount->onEndEditing = [this] { setEditing(false); };
    m_amount->onHideKey = [this] { m_amount->endEditing(); };

    const QColor captionColor("#706F6F");
    m_cover = m_entryLook->add(Qt::white);
    m_cover->pin().fillY().left().before(m_investButton);
    m_cover->onTap = [this] { m_amount->beginEditing(); };
    auto* caption = m_cover->add<Label>("投资金额", 14, captionColor);
    caption->pin().left(10).centerY();
    View* divider = m_cover->add(Colors::grey(0xD7));
    divider->pin().after(caption, scaled(8)).width(0.5).fillY(15);
    m_changeHint = m_cover->add<Label>("修改", 14, captionColor);
    m_changeHint->pin().right(scaled(12)).centerY();
    m_coverAmount = m_cover->add<Label>(QString(), 18, Qt::black, Qt::AlignHCenter);
    m_range = m_cover->add<Label>(QString(), 10, Colors::grey99, Qt::AlignHCenter);
    for (Label* label : {m_coverAmount, m_range}) {
        label->setShrinksToFit(true);
        label->pin().after(divider, 6).before(m_changeHint, 6);
    }
    m_range->pin().bottom(4);
    m_entryLook->addLine(Colors::line)->pin().before(m_investButton);
}

void InvestOperateShareView::buildCountdown()
{
    m_countdownLook = addLook(Colors::orange);
    m_remindButton = m_countdownLook->add<Button>(QString(), 15);
    m_remindButton->setBackgroundColor(Colors::black(0.12f));
    m_remindButton->pin().fillY().right().width(scaled(84));
    m_remindButton->onTap = [this] { tenderRemindBtnClicked(); };
    m_countdown = m_countdownLook->add<CountDownTimeView>();
    m_countdown->pin().fillY().left(4).before(m_remindButton, 4);
    m_countdown->timeLable->setFont(systemFont(15));
    m_countdown->timeLable->setTextColor(Qt::white);
    m_countdown->timeLable->setAlignment(Qt::AlignHCenter);
    m_countdown->timeLable->setShrinksToFit(true);
}

void InvestOperateShareView::buildBalanceTooLow()
{
    m_lowBalanceLook = addLook(Qt::white);
    m_lowBalanceLook->addLine(Colors::line);
    m_lowBalanceLook->add<Label>("余额不足", 15, QColor("#0DBE00"))->pin().left(20).centerY();
    addActionButton(m_lowBalanceLook, "立即充值", [this] { openRecharge(this, RechargePage::AddBank); });
}

void InvestOperateShareView::reloadShareView(const InvestOperateShareManager& manager)
{
    using Service = InvestOperateNetworkController;
    m_manager = manager;
    const FinancialDetailModel& project = m_manager.detailModel;
    m_countdown->cleartime();
    investMeshCC.dropAnswer(Api::Invest::getMaxInvestMoney);

    switch (manager.operateShareType) {
    case InvestOperateShareManager::BalanceTooLow:
        return showLook(m_lowBalanceLook);
    case InvestOperateShareManager::AmountEntry:
        showAmountEntry();
        if (!manager.isFromDoubleOne)
            investMeshCC.investOperateRequestMaxInvestMoney(project.prj_id,
                                                            [this](const QString& amount) { setAmount(amount); });
        return;
    case InvestOperateShareManager::Countdown:
        showLook(m_countdownLook);
        m_remindButton->setTitle(Service::parseProductSetBidOpen(project));
        return m_countdown->startWithCountDownTimes(double(Service::parseProductTimer(project)),
                                                    [this] { countdownEnded(); });
    case InvestOperateShareManager::Closed:
        m_closedText->setText(Service::parseProductSetCloseText(project));
        return showLook(m_closedLook);
    default:
        m_closedText->setText(project.bid_status_display);
        return showLook(m_closedLook);
    }
}

void InvestOperateShareView::showLook(View* look)
{
    if (look != m_entryLook)
        m_amount->endEditing();
    for (View* each : m_looks)
        each->setVisible(each == look);
}

void InvestOperateShareView::showAmountEntry()
{
    const bool isFixed = m_manager.isFromDoubleOne;
    const bool isPreSale = isPreBuy(m_manager.detailModel);
    showLook(m_entryLook);
    m_investButton->setTitle(isPreSale ? "预售投资" : "立即投资");
    m_investButton->setBackgroundImage(isPreSale ? Picture::filled(QColor(43, 125, 194)) : "项目列表投资按钮");
    m_amount->setPlaceholder(QString("投资金额%1元以上").arg(m_manager.detailModel.min_bid_amount));
    m_amount->setEnabled(!isFixed);
    m_changeHint->setHidden(isFixed);
    m_range->setText(isFixed ? QString() : m_manager.investNorm);
    m_coverAmount->pin().centerY(m_range->text().isEmpty() ? 0 : -5);
    if (isFixed)
        setAmount(m_manager.activityNum);
}

void InvestOperateShareView::setAmount(const QString& amount)
{
    m_amount->setText(amount);
    m_coverAmount->setText(amount);
}

// The entry comes up first, so that the user can still invest when the largest amount cannot be had.
void InvestOperateShareView::countdownEnded()
{
    const auto showLowBalance = [this] { showLook(m_lowBalanceLook); };
    const auto showLargest = [=, this](const QString& amount) {
        const qint64 minimum = Decimal::withoutCommas(m_manager.detailModel.min_bid_amount).toInteger();
        if (amount.isEmpty() || Decimal::withoutCommas(amount).toInteger() < minimum)
            showLowBalance();
        else if (!m_manager.isFromDoubleOne)
            setAmount(amount);
    };
    showAmountEntry();
    investMeshCC.investOperateRequestMaxInvestMoney(m_manager.detailModel.prj_id, showLargest, showLowBalance);
}

void InvestOperateShareView::setEditing(bool editing)
{
    m_cover->setHidden(editing);
    m_coverAmount->setText(m_amount->text());
    if (m_blackView)
        std::exchange(m_blackView, nullptr)->remove();
    animateTranslation({0, editing ? -CustomKeyboardViewNew::keypadHeight : 0}, slideTime);
    if (!editing)
        return m_amount->keypad->disShow();

    m_blackView = superview()->add(Colors::black(0.7f));
    m_blackView->isModal = true;
    m_blackView->pin().fill();
    m_blackView->endWith(this);
    m_blackView->onTap = [this] { m_amount->endEditing(); };
    m_blackView->setTranslation({0, -screenHeight()});
    m_blackView->animateTranslation({}, slideTime);
    bringToFront();
    m_amount->keypad->show();
}

void InvestOperateShareView::hideEvent(QHideEvent*)
{
    m_amount->endEditing();
}

void InvestOperateShareView::clickTouziButton()
{
    if (investMeshCC.isBusy())
        return;
    const auto invest = [this](const PersonalInfoModel&) {
        if (m_amount->checkInput())
            m_sequence.start({m_manager.detailModel, m_amount->text(), m_manager.currentVisibleNavVC});
    };
    investMeshCC.investOperateRequestRealName(invest, [this] { m_amount->endEditing(); });
}

void InvestOperateShareView::tenderRemindBtnClicked()
{
    investMeshCC.investOperateRequestBidOpenRemind(m_manager.detailModel, [this](const FinancialRemindModel& remind) {
        m_manager.detailModel.remind = remind;
        m_remindButton->setTitle(remind.is_available ? "已设提醒" : "开标提醒");
    });
}

void InvestOperateShareView::hiddenOperateShareView(bool hidden, ViewController* currentVC)
{
    for (View* bar : barsOf(currentVC))
        bar->setHidden(hidden);
}

bool InvestOperateShareView::operateShareViewIsHidden(ViewController* currentVC)
{
    const QList<View*> bars = barsOf(currentVC);
    const auto nested = std::ranges::find(bars, nestedDetailTag, &View::tag);
    return bars.isEmpty() || (nested != bars.end() ? *nested : bars.last())->isHidden();
}

void InvestOperateShareView::removeOperateShareViewFromCurrentVC(ViewController* currentVC)
{
    for (View* bar : barsOf(currentVC))
        bar->remove();
}
