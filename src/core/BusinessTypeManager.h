#pragma once

#include <QString>

/// The flows that the slot can name.
namespace Flow {

using Name = const char* const;

inline Name fromShouYe = "fromShouYe";
inline Name productListToDetail = "ProductListToDetail";
inline Name homeCardToDetail = "NewFinancingCardOneViewToDetail";
inline Name fromInvestToDetail = "fromInvestToDetail";
inline Name fromDetailToOtherDetail = "fromDetailToOtherDetail";
inline Name fromRechargeToLogin = "fromRechargeToLogin";
inline Name outlogin = "outlogin";
inline Name naotiaozhuan = "naotiaozhuan";

} // namespace Flow

/// The one slot through which a screen says what to resume after a login. It is never stored.
class BusinessTypeManager {
public:
    static BusinessTypeManager& sharedBusinessManager();

    /// A null text clears the slot.
    void injectCurrentType(const QString& type) { currentBusinessType = type; }
    QString fetchCurrentType() const { return currentBusinessType; }

    QString currentBusinessType;
};
