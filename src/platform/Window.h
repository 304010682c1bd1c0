#pragma once

#include "platform/ViewController.h"

class TouchRouter;

/// Names the app, chooses its font and makes the views accessible. Call it once, after making the QApplication.
void setUpApplication();

/// The phone's screen. Dialogs, sheets and overlays are its subviews.
class Window : public View {
public:
    explicit Window(QSize size);
    ~Window() override;

    ViewController* rootViewController() const { return m_root; }
    /// Takes ownership.
    void setRootViewController(ViewController* root);
    /// The screen that the user sees: the deepest of the last presented one.
    ViewController* topViewController() const;

    /// Shows a screen over everything of a lower level, apart from the presented ones. Takes ownership.
    void addScreen(ViewController* screen, Level level);
    void removeScreen(ViewController* screen);
    void removeEverything();

    /// The visible views, front to back, down to and including the front-most modal one.
    QList<View*> reachableViews();
    /// Ends the editing of whichever field has the focus.
    void endEditing();
    /// Forgets the touch under way and ignores new ones until the owner lets go or is destroyed.
    void holdTouches(QObject* owner, bool hold);

    void setVisible(bool visible) override { QWidget::setVisible(visible); }

    /// Minimising the window is going to the background.
    bool isInBackground() const { return m_isInBackground; }
    Action onEnterBackground;
    Action onEnterForeground;

protected:
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent*) override;
    bool focusNextPrevChild(bool) override { return false; }

private:
    QPointer<ViewController> m_root;
    QList<QPointer<ViewController>> m_screens;
    std::unique_ptr<TouchRouter> m_router;
    bool m_isInBackground = false;
};
