#pragma once

#include "register/recovery/RecoveryBaseVC.h"

/// Lists the identity checks by which the user may go on, and offers a call to customer service.
class SetPwdListViewController : public RecoveryBaseVC {
public:
    static inline const QString byName = "实名信息校验";
    static inline const QString byCard = "绑定银行卡信息校验";
    static inline const QString byQuestion = "安保问题校验";

    explicit SetPwdListViewController(const QStringList& listArray);

    void viewDidLoad() override;

private:
    void addRouteTable();
    void openRoute(const QString& title);

    QStringList m_routes;
};
