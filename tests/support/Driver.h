#pragma once

#include "platform/Environment.h"
#include "platform/Window.h"
#include "sandbox/Sandbox.h"

#include <gtest/gtest.h>

class WebView;

// What a person does with the app, through real mouse and key events. A control is named by its visible text or its
// accessible name: the front-most exact match, or else the front-most one that contains the name. Every step settles
// afterwards. A step that cannot be done ends the test, saying what was on the screen.

// The app

/// Starts the app as a returning user finds it, on the home tab, signed out. Does nothing when it runs already.
void launch();
/// Launches, and signs in without the login screen.
void signIn(const QString& account = sandbox::demoMobile, const QString& password = sandbox::demoPassword);
/// Launches, and pushes the screen on the selected tab.
void pushScreen(ViewController* screen);
template <class Screen>
Screen* open(Screen* screen)
{
    pushScreen(screen);
    return screen;
}
/// Opens an empty screen and answers its view, for trying out a view on its own.
View* stage(const QString& title = {});
/// The screen that the user sees; null when it is of another class.
template <class Screen = ViewController>
Screen* topScreen();

// Time

/// Runs until the requests have been answered (or hang), the pages have loaded and the animations have jumped to their
/// end. The clock does not move.
void settle();
/// Moves the clock on, and settles.
void advance(Duration duration);
/// Waits, in real time, for what happens outside the app's clock: in a web page or in another process.
testing::AssertionResult eventually(const std::function<bool()>& condition);

// The sandbox

sandbox::Sandbox& service();
sandbox::World& world();
/// The requests that the sandbox has received for an action, such as "Invest/pbuyN".
QList<sandbox::Request> sent(const QString& action);
sandbox::Request lastSent(const QString& action);

// Looking

/// The texts on screen that no dialog covers, front to back.
QStringList visibleTexts();
/// Whether one of them, or a control's name, contains this.
testing::AssertionResult sees(const QString& text);
/// Scrolls down to it if need be.
View* findView(const QString& name);
/// Where the whole view lies on the window, whether or not it is in sight.
QRectF placeOnWindow(const View* view);
/// The front-most view of a class on screen that no dialog covers, or null.
template <class T>
T* onScreen();
QList<View*> viewsOnScreen();
QImage screenshot();

/// Turns the app's accessibility on, as a listening screen reader does, for as long as it lives.
class ScreenReader {
public:
    ScreenReader();
    ~ScreenReader();
    ScreenReader(const ScreenReader&) = delete;
    ScreenReader& operator=(const ScreenReader&) = delete;

    /// The names of the objects of this role in the window's accessible tree that are reported as showing, in the
    /// order of the tree. The web pages' objects are among them.
    QStringList hears(QAccessible::Role role) const;
    /// Whether one of the objects of the window's accessible tree that are reported as showing has this name.
    bool hearsName(const QString& name) const;

    struct Object {
        QString name;
        /// Where it is said to lie on the screen, as a screen reader asks it.
        QRect extents;
    };
    /// As `hears`, with the place of each.
    QList<Object> objects(QAccessible::Role role) const;
};

// Acting

/// Scrolls down to the control if need be.
void tap(const QString& name);
void tap(View* view);
void tapAt(QPointF windowPoint);
/// Two taps with nothing in between, not even the next answer.
void doubleTap(const QString& name);
void doubleTap(View* view);
/// Replaces a field's text.
void type(const QString& field, const QString& text);
/// To whatever hears the keys: the focused field or an on-screen keypad. Text beyond ASCII goes by the input method.
void typeKeys(const QString& text);
void pressKey(Qt::Key key);
/// From the middle of the view, without a flick.
void drag(View* view, QPointF by);
/// Presses at the first point of the window, moves through the others and lets go.
void dragThrough(const QList<QPointF>& windowPoints);
/// Positive notches scroll down. It waits for the run of the wheel to end.
void wheel(View* view, int notches);
/// Runs a script in the page and answers its result.
QString runScript(WebView* page, const QString& script);

template <class Screen>
Screen* topScreen()
{
    return dynamic_cast<Screen*>(appWindow()->topViewController());
}

template <class T>
T* onScreen()
{
    for (View* view : viewsOnScreen()) {
        if (T* match = dynamic_cast<T*>(view))
            return match;
    }
    return nullptr;
}
