#pragma once

class QObject;

enum class RechargePage { AddBank, SubmitPay };

/// Opens a recharge page over the current screen if the service still knows the session, and the login screen if not.
/// Nothing opens once the owner is gone.
void openRecharge(QObject* owner, RechargePage page = RechargePage::AddBank);
