#pragma once

#include "Tools/Answer.h"
#include "detail/models/FinancialDetailModel.h"
#include "invest/models/InvestModels.h"
#include "ui/YCCustomAlertView.h"

struct PersonalInfoModel;

/// The requests on the way to a payment, one operation for each step, with the dialogs that belong to the step.
/// A host keeps one as a member.
///
/// A block hears only the answer to its own request. A later call of an operation drops the earlier one's answer,
/// except for the commit, which cannot be started again while it is under way. The real-name gate and the
/// appointment check have no overlay: their answers are dropped when the user has gone to another screen.
class InvestOperateNetworkController : public QObject, private YCCustomAlertViewDelegate {
public:
    /// What an amount is for, in the check against the user's appointments.
    static constexpr auto investing = "1";
    static constexpr auto withdrawing = "2";

    /// The overlay's text and the title over a refusal, where a screen words them its own way.
    struct Wording {
        QString progress;
        QString refusalTitle;
    };

    /// The largest amount that the user may invest. `failure` runs when the balance is too low; without one the user
    /// is offered a recharge.
    void investOperateRequestMaxInvestMoney(const QString& prjId, std::function<void(const QString& amount)> success,
                                            Action failure = {}, const Wording& wording = {});
    /// The real-name gate: `success` runs for a user who may go on.
    void investOperateRequestRealName(std::function<void(const PersonalInfoModel&)> success, Action notVerified = {});
    /// `success` runs when no appointment conflicts with the amount, or the user goes on all the same.
    void investOperateRequestJudgeBalance(const QString& amount, const QString& bussineType, Action success);
    /// The pre-buy check.
    void investOperateRequestInvest(const FinancialDetailModel& project, const QString& amountText,
                                    std::function<void(const InvestProspectModel&)> success);
    /// The dialog for a user without a pay password, which leads to setting one.
    void askToSetPayPassword();
    /// `failure` runs after a wrong password, and when no answer came.
    void investOperateRequestJudgePayPasswd(const QString& password, Action success, Action failure);
    /// "paypwd" is given as typed, and sent encrypted.
    void investOperateRequestPayCommit(Params params, std::function<void(const InvestPayModel&)> success);

    /// Cancels the project's bid-opening reminder if it has one, or else asks for a lead time and sets one.
    using RemindChanged = std::function<void(const FinancialRemindModel& remind)>;
    void investOperateRequestBidOpenRemind(const FinancialDetailModel& project, RemindChanged success,
                                           const Wording& wording = {});

    static QString parseProductSetCloseText(const FinancialDetailModel& project);
    static QString parseProductSetBidOpen(const FinancialDetailModel& project);
    static qint64 parseProductTimer(const FinancialDetailModel& project);

    /// Whether any of its requests is under way.
    bool isBusy() const;
    /// Nothing more is heard of the request to this path.
    void dropAnswer(const QString& path);

private:
    class Call;

    /// The listener of the next request to the path. It shows the message of a refusal unless told otherwise.
    Call& newCall(const QString& path);
    /// A lead time of 0 cancels the reminder.
    void toggleRemind(const FinancialDetailModel& project, int minutes, RemindChanged success, const Wording& wording);
    void customAlterGoName() override;

    QMap<QString, std::shared_ptr<Call>> m_calls;
};
