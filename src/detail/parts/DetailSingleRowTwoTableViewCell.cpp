#include "detail/parts/DetailSingleRowTwoTableViewCell.h"

#include "Tools/Colors.h"

namespace {

/// A short value keeps to the right; one that takes several lines reads from the left, as a paragraph does.
class ValueLabel : public Label {
public:
    ValueLabel()
        : Label("", 13, Colors::grey66, Qt::AlignRight)
    {
        setNumberOfLines(0);
    }

    void setText(const StyledText& text) override
    {
        Label::setText(text);
        align();
    }

protected:
    void layoutSubviews() override
    {
        Label::layoutSubviews();
        align();
    }

private:
    void align()
    {
        const bool wraps = naturalSize().width() > frame().width() - 0.5;
        setAlignment(wraps ? Qt::AlignLeft : Qt::AlignRight);
    }
};

} // namespace

DetailSingleRowTwoTableViewCell::DetailSingleRowTwoTableViewCell()
    : titleLabel(add<Label>("", 13, Colors::greyAA))
    , valueLabel(add<ValueLabel>())
{
    highlightsWhenPressed = false;
    setBackgroundColor(Qt::transparent);
    addLine(Colors::grey(0xE7))->pin().fillX(20);
    titleLabel->setFrame(20, 20, 100, 25);
    valueLabel->pin().fillX(20).top(45).height(100);
}
