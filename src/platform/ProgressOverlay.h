#pragma once

#include "platform/View.h"

/// The progress overlay (HUD): it covers the window or a view and swallows its touches.
class ProgressOverlay : public View {
public:
    static ProgressOverlay* showOn(View* host, const QString& text = {});
    /// Text without a spinner, which goes by itself and blocks nothing.
    static ProgressOverlay* flashOn(View* host, const QString& text, Duration duration = 1500ms);
    /// Removes the host's most recent overlay, if it has one.
    static void hideFrom(View* host);
    static void hideAllFrom(View* host);

    QAccessible::Role role() const override { return QAccessible::ProgressBar; }

private:
    ProgressOverlay(View* host, const QString& text, bool spins);
};
