#pragma once

#include "platform/Json.h"

struct HelpQuestion {
    Text q, a;
    JSON_FIELDS(q, a)

    /// Whether its answer is shown.
    bool isOpen = false;
};
