#pragma once

#include "invest/InvestOperateNetworkController.h"
#include "invest/pay/PaySheetHost.h"

class NavigationController;

/// An investment from its amount to the success screen: appointment check, pre-buy check, pay sheet, commit.
class InvestSequence {
public:
    /// Fixed at the start, so that what is paid is what the sheet showed, whatever the screen reloads meanwhile.
    struct Order {
        FinancialDetailModel project;
        QString amount;
        /// Where the success screen goes.
        QPointer<NavigationController> stack;
        /// The title of the loan agreement, in place of its name.
        QString agreementTitle;
        /// Further fields of the commit.
        Params extraParams;
    };

    explicit InvestSequence(InvestOperateNetworkController& service)
        : m_service(service)
    {
    }

    void start(const Order& order);

private:
    void showPaySheet(const Order& order, const InvestProspectModel& prospect);
    void commit(const Order& order, const QString& password);

    InvestOperateNetworkController& m_service;
    PaySheetHost m_paySheet;
};
