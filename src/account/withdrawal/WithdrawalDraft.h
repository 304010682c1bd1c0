#pragma once

#include "Tools/Answer.h"
#include "account/models/BranchModels.h"
#include "account/models/ExtractMoneyModels.h"

/// What the user has put into the withdrawal form.
struct WithdrawalDraft {
    /// Nothing until a card or a bank has been chosen.
    std::optional<ExtractMoneyBankListModel> entry;
    /// The form asks for the card's number.
    bool needsCardNumber = false;
    QString cardNumber;
    /// The card's own branch, or the one that the user has chosen.
    QString branchName;
    QString amount;
    Decimal limit;
    Decimal balance;

    /// What is to be put right first; empty when the draft can be submitted.
    QString checkTxianInput() const;
    /// The fields of the application, but for the pay password.
    Params applicationFields(const BranchChoice& branch) const;
};
