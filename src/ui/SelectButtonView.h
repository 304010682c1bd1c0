#pragma once

#include "platform/Button.h"

class SelectButtonViewDelegate : public Listener {
public:
    /// 0 to 2 for the first three buttons; 3 and 4 for the two directions of the fourth.
    virtual void buttonDidClick(int sortCode) = 0;
};

/// A row of four sort orders. The last goes through its two directions and then off.
class SelectButtonView : public View {
public:
    SelectButtonView();

    int sortCode() const { return m_sortCode; }

    Guarded<SelectButtonViewDelegate> delegate;

private:
    void buttonClick(int index);

    QList<Button*> m_buttons;
    int m_sortCode = 0;
};
