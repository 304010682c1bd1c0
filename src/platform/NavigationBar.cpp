/*
 * Arranges a title and up to three replaceable views below the status bar. The setters for the
 * views all go through `replace`, which swaps the view in its slot and fits the title between the
 * sides; the setter then pins the view horizontally. The button setters build on these.
 */
#include "platform/NavigationBar.h"

#include "platform/Button.h"
#include "platform/Label.h"

namespace {

constexpr qreal margin = 16;

} // namespace

NavigationBar::NavigationBar()
    : View(QColor("#FAFAFA"))
    , m_title(add<Label>("", boldFont(17), titleColor, Qt::AlignHCenter))
{
    m_title->setShrinksToFit(true);
    m_title->pin().fillX(60).top(statusHeight).bottom();
}

QString NavigationBar::title() const
{
    return m_title->text();
}

void NavigationBar::setTitle(const QString& title)
{
    m_title->setText(title);
}

void NavigationBar::replace(View*& slot, View* view)
{
    // Setting the same view again must not remove it.
    if (slot && slot != view)
        slot->remove();
    slot = view;
    if (view) {
        addSubview(view);
        // In a bar 64 high this moves the centre from 32 to 42, the middle of the part below the
        // status bar.
        view->pin().centerY(statusHeight / 2);
        view->touchMargin = margin;
    }
    const auto widthOf = [](const View* side) { return side ? side->frame().width() + margin + 6 : 0; };
    // Both sides get the larger inset, which keeps the title centred: a right view 50 wide gives
    // 50 + 16 + 6 = 72 on either side. The width is read here, so a view needs its size before it
    // is set.
    m_title->pin().fillX(std::max({40.0, widthOf(m_left), widthOf(m_right)}));
    m_title->setVisible(!m_titleView);
}

void NavigationBar::setTitleView(View* view)
{
    replace(m_titleView, view);
    if (view)
        view->pin().centerX();
}

void NavigationBar::setLeftView(View* view)
{
    replace(m_left, view);
    if (view)
        view->pin().left(margin);
}

void NavigationBar::setRightView(View* view)
{
    replace(m_right, view);
    if (view)
        view->pin().right(margin);
}

Button* NavigationBar::setLeftButton(const Picture& image, const QString& name, Action action)
{
    Button* button = Button::withImage(image, name);
    button->onTap = std::move(action);
    setLeftView(button);
    return button;
}

Button* NavigationBar::setRightButton(const Picture& image, const QString& name, Action action)
{
    Button* button = Button::withImage(image, name);
    button->onTap = std::move(action);
    setRightView(button);
    return button;
}

Button* NavigationBar::setRightButton(const QString& title, Action action, qreal fontSize)
{
    auto* button = new Button(title, fontSize, titleColor);
    button->onTap = std::move(action);
    setRightView(button);
    return button;
}
