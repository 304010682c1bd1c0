#pragma once

#include "platform/Label.h"

/// A title of two lines for the navigation bar; it has its own size.
class NavCustomTitleView : public View {
public:
    explicit NavCustomTitleView(const QString& upper = {}, const QString& lower = {});

    void loadUpTitleName(const QString& upper, const QString& lower);

    Label* const topLabel;
    Label* const bottomLabel;
};
