/*
 * Leads the user through two drawings that must match. `m_first` tells the steps apart: while it
 * is empty the next drawing is the first, and once filled it is what the next one is compared
 * with. `patternDrawn` returns true to have the pad cleared at once and false to have the drawing
 * shown as wrong. `close` ends both a finished and an abandoned run.
 */
#include "signin/lock/GestureSetViewController.h"

#include "signin/lock/LockKeys.h"
#include "signin/lock/PatternPad.h"
#include "signin/lock/PatternPage.h"

GestureSetViewController::GestureSetViewController(GestureSetSuccessDelegate* delegate)
    : delegate(delegate)
{
}

void GestureSetViewController::viewDidLoad()
{
    BaseVC::viewDidLoad();
    setNavigationBarHidden(true);
    m_page = view()->add<PatternPage>("pattern_lock", "设置手势密码");
    m_page->pin().fill();
    m_page->pad->onDrawn = [this](const QString& pattern) { return patternDrawn(pattern); };
    m_startOver = m_page->addLink("重新绘制", [this] { startOver(); });

    Button* back = Button::withImage("zup_back", "返回");
    view()->addSubview(back);
    back->setImageSize({9, 15});
    back->pin().size(44, 44).left().top(NavigationBar::statusHeight);
    back->onTap = [this] { backClicked(); };
    // Sets the first prompt and hides the link, so the page and `m_startOver` must exist by now.
    startOver();
}

void GestureSetViewController::startOver()
{
    m_first.clear();
    m_page->prompt("请绘制解锁图案");
    m_startOver->hide();
}

bool GestureSetViewController::patternDrawn(const QString& pattern)
{
    if (pattern.size() < PatternPad::minimumPoints) {
        m_page->complain("至少连接4个点，请重新绘制");
        return false;
    }
    if (m_first.isEmpty()) {
        m_first = pattern;
        m_page->prompt("请再次绘制解锁图案");
        m_startOver->show();
        return true;
    }
    // `m_first` stays as it is, so only the second drawing is repeated: after 1478 and then 1479,
    // the user still has to draw 1478.
    if (pattern != m_first) {
        m_page->complain("与上一次绘制不一致，请再试一次");
        return false;
    }
    defaults().set(Keys::deleteGesture, true);
    close(pattern);
    return true;
}

void GestureSetViewController::close(const QString& pattern)
{
    // With other screens below it in the stack it pops; alone there, or without a stack, it is
    // dismissed.
    if (navigationController() && navigationController()->viewControllers().size() > 1)
        pop();
    else
        dismiss(false);
    if (delegate)
        delegate->gestureSetSuccess(!pattern.isEmpty(), pattern);
}
