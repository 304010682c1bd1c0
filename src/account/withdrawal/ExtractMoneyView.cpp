/*
 * Builds the withdrawal form and keeps a draft of what it shows. The constructor stacks the rows
 * from top to bottom, each pinned below the one before, so the order of creation matters. Funds
 * data fills in the balance and the list of entries; applyEntry() then sets everything that
 * depends on the entry, whether it was taken by default or picked on the wheel. Card number and
 * amount live in their text fields and join the draft only when draft() is called. Taps reach the
 * delegate through report(), and the withdraw button gets there only after the draft has passed
 * its checks.
 */
#include "account/withdrawal/ExtractMoneyView.h"

#include "Tools/Colors.h"
#include "account/InsurerNote.h"
#include "platform/BottomSheet.h"
#include "platform/PickerView.h"
#include "ui/YCCustomAlertView.h"

namespace {

constexpr qreal rowHeight = 40;
constexpr qreal valueLeft = 100;
constexpr auto cardPrompt = "请选择银行卡";
constexpr auto branchPrompt = "请选择开户行";
const QColor captionColor = Colors::grey(125);
const QColor promptColor = Colors::grey(184);
const QColor hintColor = Colors::grey(166);

} // namespace

ExtractMoneyView::ExtractMoneyView()
{
    setBackgroundColor(Colors::background);
    bounces = false;
    onTap = [] { appWindow()->endEditing(); };

    View* balanceRow = addBalanceRow();
    View* entryRow = addRow("zupBankkong@2x.png", "银行");
    entryRow->pin().below(balanceRow, 10);
    bankname = addChoice(entryRow, cardPrompt, [this] { openPicker(); });

    // Each of these rows lies on the border of the one above.
    m_cardNumberRow = addRow("zupBankCard@2x.png", "卡号");
    m_cardNumberRow->pin().below(entryRow, -1);
    BankcardField = m_cardNumberRow->add<TextField>("请输入银行卡号");
    placeField(BankcardField, m_cardNumberRow, "卡号");
    BankcardField->setKeyboard(TextField::Keyboard::Digits);
    // The row stays in the layout even when hidden, since the branch row is pinned to it.
    showCardNumberRow(false);

    View* branchRow = addRow("zupBanklocation@2x.png", "开户行");
    branchRow->pin().below(m_cardNumberRow, -1);
    branchbankname = addChoice(branchRow, branchPrompt,
                               [this] { report(&ExtractMoneyViewDelegate::extractMoneyViewChooseSubBank); });
    setBranchName({});

    View* amountRow = addRow("zupMoneyCount@@x.png", "提现金额");
    amountRow->pin().below(branchRow, 20);
    moneyTextField = amountRow->add<AmountEntry>();
    placeField(moneyTextField, amountRow, "提现金额");
    setUpKeypad(amountRow);

    // addHints() returns its lowest label, and the actions are hung below that.
    addActions(addHints(amountRow));
    // Shows a limit of 0 until the funds arrive. It writes to the amount field and to m_limit, so
    // both must have been created.
    setLimit({});
}

View* ExtractMoneyView::addBalanceRow()
{
    auto* row = add<ImageView>("zup_textFild@2x.png");
    row->pin().fillX(-1).top().height(50);
    auto* caption = row->add<Label>("账户余额", 15);
    caption->pin().left(16).fillY();
    m_balance = row->add<Label>("暂无数据", 17, Qt::black, Qt::AlignRight);
    m_balance->pin().after(caption, 10).right(16).fillY();
    return row;
}

View* ExtractMoneyView::addRow(const Picture& icon, const QString& caption)
{
    View* row = add(Qt::white);
    row->setBorder(0.6, Colors::greyD8);
    row->pin().fillX(15).height(rowHeight);
    row->add<ImageView>(icon, ContentMode::AspectFit)->pin().size(18, 18).left(9).centerY();
    row->add<Label>(caption, 15, captionColor)->pin().left(33).fillY();
    return row;
}

Label* ExtractMoneyView::addChoice(View* row, const QString& prompt, Action choose)
{
    row->onTap = std::move(choose);
    auto* arrow = row->add<ImageView>("rightboult.png");
    arrow->pin().right(10).centerY();
    auto* value = row->add<Label>(prompt, 12, Colors::orange);
    value->setNumberOfLines(2);
    value->pin().left(valueLeft).before(arrow, 4).fillY();
    return value;
}

void ExtractMoneyView::placeField(TextField* field, View* row, const QString& name)
{
    field->setFont(systemFont(12));
    field->setAccessibleName(name);
    field->setTextColor(Colors::orange);
    field->setClearButton(true);
    field->pin().left(valueLeft - 2).right().fillY();
    row->onTap = [field] { field->beginEditing(); };
}

void ExtractMoneyView::setUpKeypad(View* amountRow)
{
    CustomKeyboardViewNew* keypad = moneyTextField->keypad;
    moneyTextField->keepsDecimals = true;
    // Both keys only end the editing; onEndEditing then takes the keypad away, so there is one way
    // out for every case.
    moneyTextField->onReturn = moneyTextField->onHideKey = [this] { moneyTextField->endEditing(); };
    moneyTextField->onBeginEditing = [this, keypad, amountRow] {
        keypad->show();
        // The keypad covers the lower part of the form. Lift the form so that the field and the withdraw button show
        // above it. Where the two don't fit, the field shows with what follows it, and the button rests wholly under
        // the keypad, a scroll away: never cut by the keypad's edge.
        const qreal uncovered = frame().height() - CustomKeyboardViewNew::keypadHeight;
        // With 300 uncovered, the row's top at 208 and the button from 440 to 480, showsBoth is
        // 188 and fieldTop 200: the form rises by 188 and the button ends 8 above the keypad. With
        // the button from 480 to 520, showsBoth is 228, too much, so the lift is min(200, 180) =
        // 180 and the button's top meets the keypad's edge.
        const qreal fieldTop = amountRow->frame().top() - 8;
        const QRectF button = m_submit->frame();
        const qreal showsBoth = button.bottom() + 8 - uncovered;
        const qreal lift = showsBoth <= fieldTop ? showsBoth : std::min(fieldTop, button.top() - uncovered);
        // The extra space at the bottom lets the form scroll as far as the lift needs, and lets
        // the user reach what the keypad covers.
        setContentInset({0, 0, 0, CustomKeyboardViewNew::keypadHeight});
        // A negative lift means that everything fits already, and the form stays at the top.
        setContentOffset({0, std::max(lift, 0.0)}, true);
    };
    moneyTextField->onEndEditing = [this, keypad] {
        keypad->disShow();
        setContentInset({});
    };
}

View* ExtractMoneyView::addHints(View* above)
{
    const QString lead = "为确保资金安全，最大提现金额按";
    const QString rule = "同卡进出";
    auto* hint = add<Label>(StyledText(lead).append(rule, Colors::orange).append("原则设定。"), 11, hintColor);
    hint->pin().left(33).below(above, 18).height(26);
    add<ImageView>("zupHint@2x.png")->pin().size(15, 15).left(15).centerYOn(hint);

    // A bare view lies over the coloured words to catch the tap. Its place and width are measured
    // from the same strings and font as the label's, so a change to the label's text or margin has
    // to go through lead, rule and hint.
    View* link = add();
    link->setAccessibleName(rule);
    link->pin().left(hint->leftEdge() + textSize(lead, hint->font()).width());
    link->pin().width(textSize(rule, hint->font()).width()).matchY(hint);
    link->onTap = [this] { report(&ExtractMoneyViewDelegate::extractMoneySafeNoticeBtnClick); };

    auto* caption = add<Label>("此卡本次最多可提现", 11, hintColor);
    caption->pin().left(33).below(hint).height(22);
    m_limit = add<Label>("", 12, Colors::orange);
    m_limit->pin().after(caption, 4).right(15).matchY(caption);
    m_allowance = add<Label>("", 11, hintColor);
    m_allowance->pin().left(33).right(15).below(caption).height(22);
    return m_allowance;
}

void ExtractMoneyView::addActions(View* above)
{
    // Short screens get less air above the button: 10 up to a height of 480, 25 up to 568 and 55
    // beyond.
    const qreal gap = screenHeight() <= 480 ? 10 : screenHeight() <= 568 ? 25 : 55;
    auto* note = add<InsurerNote>(InsurerNote::badge, QSizeF(28, 12), 13, Colors::grey(187));
    note->pin().centerX().below(above, gap);

    auto* Extractbtn = m_submit = add<Button>("免费提现", boldFont(18));
    Extractbtn->setBackgroundImage("zupNext@2x.png");
    Extractbtn->pin().fillX(15).below(note, 8).height(40);
    Extractbtn->onTap = [this] { submit(); };

    const QColor linkColor(51, 31, 17);
    auto* records = add<Button>("提现记录", 13, linkColor);
    records->pin().left(15).below(Extractbtn, 4).height(36);
    records->onTap = [this] { report(&ExtractMoneyViewDelegate::extractMoneyRecordsBtnClick); };
    auto* contact = add<Button>("联系客服", 13, linkColor);
    contact->pin().right(15).below(Extractbtn, 4).height(36);
    contact->onTap = [this] { report(&ExtractMoneyViewDelegate::extractMoneyContactBtnClick); };
    setContentEnd(contact, 4);
}

void ExtractMoneyView::extractMoneyViewAssignValueWithDic(const ExtractMoneyFundInfoModel& funds)
{
    fundInfoModel = funds;
    // Done before any index is taken: the wheel's rows, bankSelectIndex and applyEntry() all count
    // in the filtered list. If the second of three entries is unusable, row 1 is the one that came
    // third.
    fundInfoModel.list.removeIf([](const ExtractMoneyBankListModel& entry) { return !entry.isUsable(); });
    // The label below shows the amount as it came, commas included; the draft keeps it as a
    // number.
    m_draft.balance = Decimal::withoutCommas(funds.amount_use_view);

    QFont unitFont = boldFont(13);
    unitFont.setItalic(true);
    m_balance->setText(StyledText(funds.amount_use_view).append("元", Qt::gray, unitFont));
    StyledText allowance;
    // Each part is left out when its value is empty, and with both empty the label is blank.
    if (!funds.free_money.isEmpty())
        allowance.append("免费提现额度 ").append(QString("￥%1　").arg(funds.free_money), Colors::orange);
    if (!funds.free_tixian_times.isEmpty())
        allowance.append("免费次数 ").append(QString("%1次").arg(funds.free_tixian_times), Colors::orange);
    m_allowance->setText(allowance);

    // Without a bank no entry is applied here; the draft gets one when the user picks it on the
    // wheel.
    if (funds.is_has_bank != "1")
        return;
    // value(0) yields a default entry for an empty list, so a list with nothing usable takes the
    // same path as a first entry without a saved card: only the limit is set.
    if (const auto card = fundInfoModel.list.value(0).fund_account)
        applyEntry(0, card->mcashoutAmount == "0" && card->freeze_cashout_amount == "0");
    else
        setLimit(funds.freeCashout);
}

void ExtractMoneyView::openPicker()
{
    auto* sheet = new BottomSheet;
    sheet->endWith(this);
    sheet->panel->setBackgroundColor(Qt::white);
    sheet->panel->pin().height(220);

    View* bar = sheet->panel->add(Colors::grey(231));
    bar->pin().fillX().top().height(40);
    bar->add<Label>(cardPrompt, 14, Colors::grey66)->pin().center();

    QStringList titles;
    for (const ExtractMoneyBankListModel& entry : fundInfoModel.list)
        titles << entry.title();
    auto* wheel = sheet->panel->add<PickerView>();
    wheel->selectedColor = Colors::orange;
    wheel->pin().fillX().below(bar).bottom();
    wheel->setTitles(titles);
    // The wheel opens on the entry applied last, or on the first row if there was none.
    wheel->selectRow(bankSelectIndex);

    // Returns the button's pin so that the caller can add the side, left for cancel and right for
    // done.
    const auto addButton = [bar](const QString& title, Action action) {
        auto* button = bar->add<Button>(title, 14, QColor(0xFF813C));
        button->onTap = std::move(action);
        return button->pin().width(70).fillY();
    };
    addButton("取消", [sheet] { sheet->dismiss(); }).left();
    addButton("完成", [this, sheet, wheel] {
        // The row is read now, as the closure is made, so the callback that runs on dismissal
        // needn't touch the wheel. The range check covers an empty list, where there is no row to
        // apply.
        sheet->dismiss([this, row = wheel->selectedRow()] {
            if (row >= 0 && row < fundInfoModel.list.size())
                applyEntry(row, fundInfoModel.list[row].isNewCard());
        });
    }).right();
    sheet->present();
}

// The index must lie within the filtered list. The delegate is told last, when the form already
// shows the entry's own branch; it then drops a branch that was chosen for the previous entry.
void ExtractMoneyView::applyEntry(int index, bool needsCardNumber)
{
    const ExtractMoneyBankListModel& entry = fundInfoModel.list[index];
    const auto& card = entry.fund_account;
    bankSelectIndex = index;
    m_draft.entry = entry;
    m_draft.needsCardNumber = needsCardNumber;

    bankname->setText(entry.title());
    // The text has to be set before the lock below, which reads it: an entry without a card clears
    // the field and opens it for typing.
    BankcardField->setText(card ? card->account_no : Text());
    // Money for a saved card goes to that card, whatever the field says.
    BankcardField->setEnabled(BankcardField->text().isEmpty());
    showCardNumberRow(needsCardNumber);
    setBranchName(card ? card->sub_bank : Text());
    // A saved card has its own limit; a new one gets the general limit that came with the funds.
    setLimit(card ? card->cashoutAmount : fundInfoModel.freeCashout);
    if (extractDelegate)
        extractDelegate->extractMoneyViewChooseBankCardNameWithIndex(index);
}

void ExtractMoneyView::showCardNumberRow(bool shows)
{
    m_cardNumberRow->setVisible(shows);
    // Collapsed to 1, the row cancels one of the two overlaps of 1. With the bank row ending at
    // 100, this row starts at 99 and ends at 100, so the branch row starts at 99 too and touches
    // the bank row without a gap. At full height it ends at 139 and the branch row starts at 138.
    m_cardNumberRow->pin().height(shows ? rowHeight : 1);
}

void ExtractMoneyView::setBranchName(const QString& name)
{
    // The draft takes the name as it is, even empty; the prompt is only for the label, so it can't
    // be mistaken for a branch.
    m_draft.branchName = name;
    branchbankname->setText(name.isEmpty() ? branchPrompt : name);
    branchbankname->setTextColor(name.isEmpty() ? promptColor : captionColor);
}

void ExtractMoneyView::setLimit(const QString& limit)
{
    m_draft.limit = Decimal::withoutCommas(limit);
    // The limit appears with its commas here and without them in the draft; an empty one reads as
    // "0元".
    const QString shown = QString("%1元").arg(limit.isEmpty() ? "0" : limit);
    moneyTextField->setPlaceholder(QString("此次最多可提现%1").arg(shown));
    m_limit->setText(shown);
}

WithdrawalDraft ExtractMoneyView::draft() const
{
    // m_draft isn't updated while the user types, so code that needs the card number or the amount
    // must call draft() and not read the member.
    WithdrawalDraft draft = m_draft;
    draft.cardNumber = BankcardField->text();
    draft.amount = moneyTextField->text();
    return draft;
}

void ExtractMoneyView::submit()
{
    appWindow()->endEditing();
    // Editing has ended by now, and the draft is taken afresh on each tap. The delegate is called
    // only when the check returns an empty text.
    if (const QString problem = draft().checkTxianInput(); !problem.isEmpty())
        YCCustomAlertView::showNotice(problem);
    else
        report(&ExtractMoneyViewDelegate::extractMoneySumbitExtractData);
}

// Serves the delegate's operations without arguments; the keyboard is put away first, before the
// delegate can push another screen.
void ExtractMoneyView::report(Report operation)
{
    appWindow()->endEditing();
    if (extractDelegate)
        (extractDelegate.get()->*operation)();
}
