/*
 * Builds four equally wide sort buttons and turns taps into a sort code for the delegate.
 * buttonClick clears the whole row before it selects the tapped button, so no two are ever
 * selected together. The first three buttons use their index as the code, while the fourth derives
 * its code from the current one.
 */
#include "ui/SelectButtonView.h"

namespace {

// An index into the row, unlike the two sort codes below; that it equals the ascending code is no
// link between them.
constexpr int termButton = 3;
constexpr int ascending = 3;
constexpr int descending = 4;

} // namespace

SelectButtonView::SelectButtonView()
    : View(Qt::white)
{
    const QStringList names = {"默认排序", "按收益排序", "按进度排序", "按期限排序"};
    const Picture normal[] = {"1normal", "2normal", "3normal", "4normal"};
    const Picture selected[] = {"1select", "2select", "3select", "4select1"};
    for (int index = 0; index < names.size(); ++index) {
        Button* button = Button::withImage(normal[index], names[index]);
        addSubview(button);
        button->setImage(selected[index], Button::Selected);
        button->pin().fillY().width(widthAnchor() / names.size());
        if (index > 0)
            button->pin().after(m_buttons.last());
        button->onTap = [this, index] { buttonClick(index); };
        m_buttons << button;
    }
    m_buttons.first()->setSelected(true);
}

void SelectButtonView::buttonClick(int index)
{
    Button* tapped = m_buttons[index];
    // A repeated tap on the first three has nothing to change, but on the fourth it moves to the
    // next step.
    if (index != termButton && tapped->isSelected())
        return;
    for (Button* button : m_buttons)
        button->setSelected(false);

    if (index != termButton) {
        m_sortCode = index;
    } else if (m_sortCode == descending) {
        m_sortCode = 0;
        return;
    } else {
        // Coming from another button, a code of 0 to 2 becomes 3; a code of 3 becomes 4.
        m_sortCode = m_sortCode == ascending ? descending : ascending;
        tapped->setImage(m_sortCode == ascending ? "4select1" : "4select2", Button::Selected);
    }
    tapped->setSelected(true);
    if (delegate)
        delegate->buttonDidClick(m_sortCode);
}
