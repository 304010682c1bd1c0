#pragma once

#include "platform/View.h"

/// The formula by which a floating-rate project's reward rate is worked out.
class SuperFloatCaluateView : public View {
public:
    SuperFloatCaluateView();
};
