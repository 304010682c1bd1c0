#pragma once

#include "platform/TableView.h"
#include "settings/models/HelpQuestion.h"

/// A question, and under it the answer while that is open.
class CommonQuestionTableViewCell : public TableCell {
public:
    CommonQuestionTableViewCell();

    static qreal heightFor(const HelpQuestion& question);
    void commonQuestionCellReloadData(const HelpQuestion& question);
    /// Turns the arrow into its present direction from the opposite one.
    void animateArrow();

    /// A tap on the question.
    Action onQuestionTap;

private:
    bool m_isOpen = false;
    Label* m_questionLabel;
    ImageView* m_arrow;
    View* m_answerView;
    Label* m_answerLabel;
    Animation m_turn;
};
