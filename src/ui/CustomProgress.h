#pragma once

#include "platform/Text.h"
#include "platform/View.h"

/// A straight bar filled to a percentage. Its owner colours the two parts.
class CustomProgress : public View {
public:
    explicit CustomProgress(const QColor& track = {}, const QColor& fill = {});

    /// From 0 to 100; what lies outside is held there.
    void setTureProgressValue(Decimal percent);
    void setTureProgressValue(const Text& percent) { setTureProgressValue(percent.decimal()); }

    QAccessible::Role role() const override { return QAccessible::ProgressBar; }

    /// The track.
    View* const totalValueLbl;
    /// The filled part.
    View* const tureValueLbl;
};
