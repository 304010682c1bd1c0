#pragma once

#include "ui/SelectButtonView.h"

class SelectViewDelegate : public Listener {
public:
    virtual void selectViewButtonClick(int /*sortCode*/) { }
    /// The dimmed area was tapped.
    virtual void changelView() { }
};

/// The sort chooser: the row of orders at the top of a dimmed area. Its owner places and closes it.
class SelectView : public View, private SelectButtonViewDelegate {
public:
    SelectView();

    Guarded<SelectViewDelegate> delegate;

private:
    void buttonDidClick(int sortCode) override;
};
