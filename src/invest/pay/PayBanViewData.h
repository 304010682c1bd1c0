#pragma once

#include "invest/models/InvestModels.h"

// What the pay sheet shows in each of its modes. The texts are shown as they are, so the host adds units.

struct PayBanViewInvestDataManager {
    InvestProspectModel prospectModel;
    QString investCash;
    /// Without the percent sign.
    QString yearRate;
};

struct PayBanViewAppointDataManager {
    QString appointYearRate;
    QString appointPeriod;
    QString appointAmount;
};

struct PayBanViewDepositDataManager {
    QString depositAmount;
    QString depositRealAmount;
    QString depositFee;
    QString depositTransferFee;
};

struct PayBanViewRealizationDataManager {
    QString realizationProduct;
    QString realizationMode;
    QString realizationAmount;
    QString realizationRate;
    QString realizationProtocal;
};
