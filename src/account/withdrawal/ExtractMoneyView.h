#pragma once

#include "account/withdrawal/WithdrawalDraft.h"
#include "invest/AmountEntry.h"
#include "platform/Views.h"

class ExtractMoneyViewDelegate : public Listener {
public:
    virtual void extractMoneyViewChooseSubBank() { }
    /// An entry has been applied, and the form shows that entry's own branch.
    virtual void extractMoneyViewChooseBankCardNameWithIndex(int /*index*/) { }
    /// The words "同卡进出" were tapped.
    virtual void extractMoneySafeNoticeBtnClick() { }
    virtual void extractMoneyContactBtnClick() { }
    /// The user asks for the past withdrawals.
    virtual void extractMoneyRecordsBtnClick() { }
    /// The withdraw button was tapped, and the input is sound.
    virtual void extractMoneySumbitExtractData() { }
};

/// The withdrawal form: card, branch and amount. It checks the input and sends nothing.
class ExtractMoneyView : public ScrollView {
public:
    ExtractMoneyView();

    /// Shows the balance, and starts on the user's first card.
    void extractMoneyViewAssignValueWithDic(const ExtractMoneyFundInfoModel& funds);
    void setBranchName(const QString& name);

    WithdrawalDraft draft() const;
    /// Of the applied entry.
    QString bankcode() const { return m_draft.entry ? m_draft.entry->bankCode() : QString(); }

    Guarded<ExtractMoneyViewDelegate> extractDelegate;

private:
    using Report = void (ExtractMoneyViewDelegate::*)();

    View* addBalanceRow();
    View* addRow(const Picture& icon, const QString& caption);
    Label* addChoice(View* row, const QString& prompt, Action choose);
    void placeField(TextField* field, View* row, const QString& name);
    void setUpKeypad(View* amountRow);
    View* addHints(View* above);
    void addActions(View* above);

    void openPicker();
    void applyEntry(int index, bool needsCardNumber);
    void showCardNumberRow(bool shows);
    void setLimit(const QString& limit);
    void submit();
    void report(Report operation);

    ExtractMoneyFundInfoModel fundInfoModel;
    /// All but the two texts that the fields hold.
    WithdrawalDraft m_draft;
    int bankSelectIndex = 0;

    Label* m_balance = nullptr;
    Label* bankname = nullptr;
    View* m_cardNumberRow = nullptr;
    TextField* BankcardField = nullptr;
    Label* branchbankname = nullptr;
    AmountEntry* moneyTextField = nullptr;
    Label* m_limit = nullptr;
    Label* m_allowance = nullptr;
    Button* m_submit = nullptr;
};
