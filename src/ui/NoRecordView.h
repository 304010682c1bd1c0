#pragma once

#include "platform/View.h"

/// Stands over an empty record list, with its picture in the middle. Touches pass through it.
class NoRecordView : public View {
public:
    NoRecordView();
};
