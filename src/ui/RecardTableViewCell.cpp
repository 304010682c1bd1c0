/*
 * Lays out a cell with a title column, content beside it and a button at the right end that starts
 * hidden. `prepareForReuse` clears what the last row may have set.
 */
#include "ui/RecardTableViewCell.h"

#include "Tools/Colors.h"
#include "platform/Environment.h"

namespace {

constexpr qreal contentLeft = 130;
const QColor textColor = Colors::grey(143);

} // namespace

RecardTableViewCell::RecardTableViewCell()
    : title(add<Label>("", boldFont(14), textColor))
    , content(add<Label>("", 14, textColor))
    , button(add<Button>("查看", boldFont(12)))
{
    highlightsWhenPressed = false;
    title->setShrinksToFit(true);
    // The title ends at 15 + 112 = 127, which leaves 3 before the content.
    title->pin().left(15).width(contentLeft - 18).fillY();
    content->setNumberOfLines(0);
    content->setShrinksToFit(true);
    content->pin().left(contentLeft).right(10).fillY();

    button->setBackgroundColor({253, 154, 9});
    button->setCornerRadius(4);
    button->pin().size(scaled(50), 20).right(15).centerY();
    button->hide();
    add(Colors::grey(237))->pin().fillX().bottom().height(0.5);
}

void RecardTableViewCell::prepareForReuse()
{
    title->setText({});
    content->setText({});
    content->setTextColor(textColor);
    content->setFont(systemFont(14));
    button->hide();
    // Otherwise the button could run the action of the row that the cell showed before.
    button->onTap = {};
}
