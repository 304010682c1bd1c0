#pragma once

#include "platform/ImageView.h"
#include "platform/Label.h"

/// Stands over a list that has nothing to show, with its picture and text near the top. Touches pass through it.
class NoDataAlertView : public View {
public:
    enum class Style { NoData, ProjectsComing };

    explicit NoDataAlertView(Style style = Style::NoData);

    ImageView* const imageView;
    Label* const titleLabel;
};
