#pragma once

#include "core/BaseVC.h"

/// Offers the two contracts of a pre-sale investment. One without an address shows the general service agreement.
class CheckContractPreSaleVC : public BaseVC {
public:
    void viewDidLoad() override;

    /// The loan contract's address.
    QString pre_protocol;
    /// The service agreement's address.
    QString server_protocol;

private:
    void addRow(qreal top, const QString& name, const QString& address);
    void lookContent(const QString& name, const QString& address);
};
