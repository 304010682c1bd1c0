#pragma once

#include "ui/RefreshSingleView.h"

/// The paged table of the bids. It has no refresh: a strong pull at its top means "back to the page above".
class ProDetailTable : public RefreshSingleView {
public:
    ProDetailTable();

    /// Called at every step while the table is held that far down.
    Action BackDeatilView;

protected:
    void didScroll() override;
};
