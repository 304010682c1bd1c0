/*
 * Draws one question with its answer panel and computes the row height for both states. The list
 * calls heightFor() without a cell, so the measurement there and the label set up in the
 * constructor share the same font size, line spacing and width. Filling a cell puts the arrow at
 * its final angle; animateArrow() then replays the turn after a tap.
 */
#include "settings/more/CommonQuestionTableViewCell.h"

#include "Tools/Colors.h"
#include "platform/Views.h"

namespace {

constexpr qreal closedHeight = 55;
constexpr qreal answerFontSize = 14;
constexpr qreal answerLineSpacing = 3;
const QColor textColor = Colors::grey(143);

// On a screen 320 points wide the answer wraps at 210.
qreal answerWidth()
{
    return screenWidth() - 110;
}

} // namespace

CommonQuestionTableViewCell::CommonQuestionTableViewCell()
{
    highlightsWhenPressed = false;
    setBackgroundColor({});
    m_answerView = add();
    m_answerView->setBorder(1, Colors::line);
    // Starts at 54, one point above the end of the question box, so that the two borders overlap
    // instead of doubling.
    m_answerView->pin().fillX(5).top(closedHeight - 1).bottom();
    m_answerView->add<ImageView>("common_answer.png")->pin().left(15).top(11);
    m_answerLabel = m_answerView->add<Label>("", answerFontSize, textColor);
    m_answerLabel->setNumberOfLines(0);
    m_answerLabel->setLineSpacing(answerLineSpacing);
    m_answerLabel->pin().left(45).top(15).width(answerWidth());

    View* box = add(Qt::white);
    box->setBorder(1, Colors::line);
    box->pin().fillX(5).top(5).height(closedHeight - 5);
    box->onTap = [this] { notify(onQuestionTap); };
    box->add<ImageView>("common_question.png")->pin().left(15).centerY();
    m_questionLabel = box->add<Label>("", 16, textColor);
    m_questionLabel->setNumberOfLines(2);
    m_questionLabel->pin().left(45).right(35).fillY();
    m_arrow = box->add<ImageView>("common_arrow_down.png", ContentMode::Center);
    m_arrow->pin().size(16, 16).right(16).centerY();
}

qreal CommonQuestionTableViewCell::heightFor(const HelpQuestion& question)
{
    if (!question.isOpen)
        return closedHeight;
    const qreal text = textSize(question.a, systemFont(answerFontSize), answerWidth(), answerLineSpacing).height();
    // An answer 50 points high gives 55 + 50 + 25 = 130. One of 17 counts as 20 and gives 100.
    return closedHeight + std::max(text, 20.0) + 25;
}

void CommonQuestionTableViewCell::commonQuestionCellReloadData(const HelpQuestion& question)
{
    m_isOpen = question.isOpen;
    m_questionLabel->setText(question.q);
    m_answerLabel->setText(question.a);
    m_answerView->setVisible(m_isOpen);
    // A turn still running from earlier would go on overwriting the angle set next.
    m_turn.stop();
    m_arrow->setTransform(1, m_isOpen ? 180 : 0);
}

void CommonQuestionTableViewCell::animateArrow()
{
    // Opening runs from 0 to 180 degrees, closing from 180 back to 0.
    const auto turn = [this](qreal progress) { m_arrow->setTransform(1, 180 * (m_isOpen ? progress : 1 - progress)); };
    // The reload has already set the final angle, so the arrow goes back to its start before the
    // animation begins.
    turn(0);
    m_turn.start(300ms, turn, {}, QEasingCurve::Linear);
}
