#pragma once

#include "platform/Views.h"

/// A white card that hangs on the time line of a list, with room for dates above it and three buttons at its end.
class TimelineCell : public TableCell {
protected:
    static constexpr qreal cardLeft = 20;
    static constexpr qreal cardTop = 25;

    explicit TimelineCell(qreal dotSize);

    /// The line begins at the first row's dot, and runs through every other row.
    void setIsFirst(bool isFirst);
    /// Adds "查看合同" beside "还款列表" under the view, and the liquidation button below them.
    void addButtons(View* above, qreal gap, qreal height);
    /// Green or grey; either way the button reports its taps.
    static void showAvailable(Button* button, bool isAvailable);

    View* whiteBackView;
    Button* checkContractBtn = nullptr;
    Button* repayListBtn = nullptr;
    Button* transferBtn = nullptr;

private:
    View* roundLineVi;
};
