#pragma once

#include "platform/View.h"

/// Stands in place of a project that the service does not let this user read.
class RecommedUserBuyStateVC : public View {
public:
    RecommedUserBuyStateVC(const QString& BiStatus, const QString& ContentMsg);
};
