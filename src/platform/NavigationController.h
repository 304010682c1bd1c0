#pragma once

#include "platform/ViewController.h"

/// A stack of screens. The stack changes at once; the slide follows. Views added to its own view lie over every screen.
class NavigationController : public ViewController {
public:
    explicit NavigationController(ViewController* root);
    ~NavigationController() override;

    /// From the root to the top.
    const QList<ViewController*>& viewControllers() const { return m_stack; }
    ViewController* topViewController() const { return m_stack.last(); }
    /// The screen of this class that is nearest the root, or null.
    template <class T>
    T* find() const
    {
        for (ViewController* screen : m_stack) {
            if (T* match = dynamic_cast<T*>(screen))
                return match;
        }
        return nullptr;
    }

    void pushViewController(ViewController* screen, bool animated = true);
    /// The root stays.
    void popViewController(bool animated = true);
    /// Does nothing for a screen that is not on the stack.
    void popToViewController(ViewController* screen, bool animated = true);
    /// Replaces the stack; screens that are no longer on it are deleted.
    void setViewControllers(const QList<ViewController*>& screens, bool animated = true);

    /// Whether the top screen leaves the tab bar visible.
    bool showsTabBar() const { return showsTabBar(topViewController()); }
    /// Fits a screen's view between its bars.
    void placeBars(ViewController* screen);

    ViewController* shownChild() const override { return topViewController(); }
    void viewDidLoad() override;

protected:
    QList<QPointer<ViewController>> appearingChildren() const override { return {m_shown}; }

private:
    bool showsTabBar(ViewController* screen) const;
    QRectF contentFrameOf(ViewController* screen) const;
    View* pageOf(ViewController* screen);
    void showTop(bool animated);
    void slide(ViewController* from, ViewController* to, bool animated);

    QList<ViewController*> m_stack;
    QPointer<ViewController> m_shown;
    View* m_pageArea = nullptr;
    QHash<ViewController*, View*> m_pages;
    /// Owns popped screens until they have slid out.
    QObject m_leaving;
    Animation m_slide;
    bool m_isChanging = false;
};
