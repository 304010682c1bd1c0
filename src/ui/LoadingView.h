#pragma once

#include "platform/View.h"

class ImageView;
class Label;

/// The pull-down header or the pull-up footer of a paged list.
class LoadingView : public View {
public:
    /// `Armed` is pulled far enough: letting go starts the action. Only a footer has an `End`.
    enum class State { Normal, Armed, Loading, End };

    explicit LoadingView(bool atTop);

    State state() const { return m_state; }
    void setState(State state);
    bool isLoading() const { return m_state == State::Loading; }

private:
    QString stateText() const;

    bool m_atTop;
    State m_state = State::Normal;
    Label* m_stateLine;
    ImageView* m_arrow;
    View* m_spinner;
};
