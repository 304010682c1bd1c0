#pragma once

#include "platform/Pictures.h"
#include "platform/View.h"

class Button;
class NavigationBar;
class NavigationController;
class TabBarController;

/// A screen. Its view is built in `viewDidLoad`, when first needed, and already has its size there.
///
/// Whatever shows a screen owns it and deletes it, later, when it has left for good.
class ViewController : public QObject {
public:
    ViewController();
    ~ViewController() override;

    /// `size` is for the container that makes the view load.
    View* view(QSizeF size = {});
    bool isViewLoaded() const { return m_view; }
    /// From `viewWillAppear` until `viewWillDisappear`.
    bool isShown() const { return m_appearance == Appearance::Appearing || m_appearance == Appearance::Shown; }

    /// The bar that a navigation stack shows above this screen. Each screen has its own.
    NavigationBar* navigationBar();
    QString title();
    void setTitle(const QString& title);
    bool isNavigationBarHidden() const { return m_hidesNavigationBar; }
    /// Without its bar the view reaches the top of the window. It holds for this screen alone.
    void setNavigationBarHidden(bool hidden);
    bool hidesBottomBarWhenPushed = true;

    ViewController* parentViewController() const;
    /// The stack that holds this screen or one around it; null once the screen has been popped.
    NavigationController* navigationController() const;
    TabBarController* tabBarController() const;
    /// The screen inside this one that the user sees, for containers.
    virtual ViewController* shownChild() const { return nullptr; }

    // On this screen's stack. They do nothing when it is on none, as when a late answer reaches a popped screen.
    void push(ViewController* screen, bool animated = true);
    void pop(bool animated = true);
    void popToRoot(bool animated = true);

    /// Shows the screen over everything, also over one that is presented already.
    void present(ViewController* screen, bool animated = true, Action done = {});
    /// Presents a new navigation stack with the screen as its root.
    void presentInStack(ViewController* screen, bool animated = true);
    /// Closes what this screen presents, with all that lies on it; or else the presented screen that it belongs to.
    void dismiss(bool animated = true, Action done = {});
    /// These hold for the whole container that a screen lies in.
    ViewController* presentedViewController() const;
    ViewController* presentingViewController() const;

    /// Shows another screen inside a view of this one, filling it, and passes the appearance callbacks on.
    void addChild(ViewController* child, View* container);
    void removeFromParent();

    // For containers: every change of visibility is begun, then ended.
    void beginAppearance(bool visible, bool animated);
    void endAppearance();

    virtual void viewDidLoad() { }
    virtual void viewWillAppear(bool /*animated*/) { }
    virtual void viewDidAppear(bool /*animated*/) { }
    virtual void viewWillDisappear(bool /*animated*/) { }
    virtual void viewDidDisappear(bool /*animated*/) { }

protected:
    /// The children that appear and disappear with this screen.
    virtual QList<QPointer<ViewController>> appearingChildren() const { return m_embedded; }

private:
    enum class Appearance { Gone, Appearing, Shown, Disappearing };

    ViewController* outermost() const;
    void dismissPresented(bool animated, Action done);
    void slide(ViewController* sheet, bool in, bool animated, Action done);

    QPointer<View> m_view;
    QPointer<NavigationBar> m_navigationBar;
    bool m_hidesNavigationBar = false;
    Appearance m_appearance = Appearance::Gone;
    bool m_isAnimated = false;
    QList<QPointer<ViewController>> m_embedded;
    QPointer<ViewController> m_presented;
    QPointer<ViewController> m_presenter;
    /// Owns what this screen presents. A presented screen is no child: it is in no stack of this one.
    QObject m_presentations;
    Animation m_slide;
};
