/*
 * Operates the app as a user would: it finds views by the words they show, sends real mouse, key
 * and wheel events to the window, and waits for the app to come to rest. Nearly every step ends in
 * `settle()`, which runs events until no request, image or animation is left, so a test can check
 * the screen directly afterwards. Time passes for the app through the fixture's manual clock,
 * while the limits on waiting use real time. A step that cannot be carried out throws, with the
 * visible texts in the message.
 */
#include "support/Driver.h"

#include "core/AppDelegate.h"
#include "core/AppDelegateRequestManager.h"
#include "core/BaseVC.h"
#include "core/HomeTabBarController.h"
#include "core/Keys.h"
#include "platform/HttpClient.h"
#include "platform/WebImageLoader.h"
#include "platform/WebView.h"
#include "support/AppTest.h"
#include "ui/BrennBannerImageCache.h"

#include <QDeadlineTimer>
#include <QEventLoop>
#include <QTest>
#include <QTimer>
#include <QWindow>

namespace {

// Real time, unlike the app's clock, so it bounds how long a stuck test can hang.
constexpr auto patience = 60s;

// An exception ends the test body from any depth of helpers; GoogleTest reports it as a failure
// and still runs TearDown.
[[noreturn]] void giveUp(const QString& why)
{
    throw std::runtime_error((why + "\nOn screen: " + visibleTexts().join(" | ")).toStdString());
}

void runEvents(Duration time = 0ms)
{
    QEventLoop loop;
    QTimer::singleShot(time, Qt::PreciseTimer, &loop, &QEventLoop::quit);
    loop.exec();
    QCoreApplication::sendPostedEvents();
    // Deferred deletions are not covered by the plain call above and have to be asked for by type;
    // without this, closed screens could linger.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// A request that the sandbox leaves hanging is not waited for, since it will get no answer: one
// pending and one hanging is rest, two pending and one hanging is not. Each working web page
// counts as one more pending.
bool isWaiting()
{
    const QList<WebView*> pages = appWindow()->findAll<WebView>();
    const int pending = env().http->pendingCount() + int(std::ranges::count_if(pages, &WebView::isWorking));
    // More hanging than pending: the sandbox has yet to notice a client that has given up.
    const bool isOpen = pages.isEmpty() ? pending != service().hangingCount() : pending > service().hangingCount();
    return isOpen || WebImageLoader::shared().isWorking() || BrennBannerImageCache::sharedImageCache().isWorking();
}

/// Whether a touch in the middle of the view reaches it, or the control that it is part of.
bool isTouchable(View* view)
{
    const QRect rect = view->visibleRect();
    const View* hit = rect.isEmpty() ? nullptr : appWindow()->hitTest(rect.center());
    // A clear button may be laid over a label.
    return hit
        && (view->isAncestorOf(hit) || hit->isAncestorOf(view)
            || (hit->wantsTap() && hit->superview()->isAncestorOf(view) && !hit->backgroundColor().isValid()));
}

// Goes from strict to loose: controls with exactly this name, other views with exactly this name,
// then controls and other views that merely contain it. An exact title therefore still beats a
// button with a longer text. Among equals the first in the list wins.
View* bestMatch(const QList<View*>& views, const QString& name, const std::function<bool(View*)>& suits)
{
    for (const bool exactly : {true, false}) {
        const auto matches = [&](View* view) {
            const QStringList names{view->shownText().trimmed(), view->accessibleName()};
            return (exactly ? names.contains(name) : !names.filter(name).isEmpty()) && suits(view);
        };
        // A button goes before a title with the same words.
        for (const bool controlsOnly : {true, false}) {
            for (View* view : views) {
                if ((!controlsOnly || view->wantsTap() || view->nativeInput()) && matches(view))
                    return view;
            }
        }
    }
    return nullptr;
}

void scrollIntoView(View* view)
{
    // Works from the innermost scroll view outwards, so each outer one measures the view where the
    // inner ones have already moved it.
    for (View* above = view->superview(); above; above = above->superview()) {
        auto* scroll = dynamic_cast<ScrollView*>(above);
        if (!scroll || !scroll->isScrollEnabled || scroll->isPagingEnabled)
            continue;
        // Brings the view's middle to the middle of the scroll view, as far as the range allows.
        // At offset 0, with the view's middle at 900 and the scroll view's at 300, it wants 600; a
        // range ending at 500 gives 500.
        const QPointF wanted =
            scroll->contentOffset() + view->mapTo(scroll, view->rect().center()) - scroll->rect().center();
        const QRectF range = scroll->offsetRange();
        scroll->setContentOffset(
            {std::clamp(wanted.x(), range.left(), range.right()), std::clamp(wanted.y(), range.top(), range.bottom())});
    }
}

/// Moves the table in view down by half its height; false at its end.
bool scrollTableDown()
{
    for (View* view : viewsOnScreen()) {
        auto* table = dynamic_cast<TableView*>(view);
        if (table && table->contentOffset().y() < table->offsetRange().bottom()) {
            // Half a height at a time keeps part of the earlier rows in sight, so no ordinary row
            // is skipped between two looks.
            const qreal next = table->contentOffset().y() + table->frame().height() / 2;
            table->setContentOffset({0, std::min(next, table->offsetRange().bottom())});
            settle();
            return true;
        }
    }
    return false;
}

// Looks for a touchable view on screen first, then for one that scrolling can bring in, and then
// moves a table down and tries again. Tables are not moved back, so a failed or long search leaves
// them further down.
View* reach(const QString& name, const std::function<bool(View*)>& suits)
{
    // Taken before any scrolling, so that the error shows the screen as the test left it.
    const QStringList before = visibleTexts();
    do {
        if (View* view = bestMatch(viewsOnScreen(), name, [&](View* each) { return suits(each) && isTouchable(each); }))
            return view;
        // This second look does not ask whether the view can be touched, so a covered view may be
        // returned.
        if (View* view = bestMatch(appWindow()->reachableViews(), name, suits)) {
            scrollIntoView(view);
            if (!view->visibleRect().isEmpty())
                return view;
        }
    } while (scrollTableDown());
    throw std::runtime_error(("Nothing is called \"" + name + "\"\nOn screen: " + before.join(" | ")).toStdString());
}

void mouse(QTest::MouseAction action, QPointF point)
{
    // Moving changes no button, so the event names none.
    const Qt::MouseButton button = action == QTest::MouseMove ? Qt::NoButton : Qt::LeftButton;
    QTest::mouseEvent(action, appWindow()->windowHandle(), button, {}, point.toPoint());
}

// Also the place where a null view from a caller turns into a readable error.
QPoint middleOf(View* view)
{
    if (!view || !view->isVisible() || view->visibleRect().isEmpty())
        giveUp("The view is not on screen");
    return view->visibleRect().center();
}

} // namespace

void launch()
{
    // The other helpers launch for themselves, so a second call must do nothing.
    if (AppDelegate::shared().tabShell())
        return;
    // These have to be stored before the start-up runs, since it decides then what to show first.
    defaults().set(Keys::guideVersion, env().device.appVersion);
    defaults().set(Keys::appLaunchFirst, true);
    defaults().remove(Keys::startLaunchImage);
    AppDelegate::shared().startUp();
    appWindow()->activateWindow();
    settle();
}

void signIn(const QString& account, const QString& password)
{
    launch();
    // Uses the app's own automatic login: the account goes into the keychain, the flag says that
    // it may be used, and the app sends the request.
    env().keychain->setLogin({account, password});
    defaults().set(Keys::accountLogin, true);
    AppDelegateRequestManager::shareAppRequestManager().sendLoginRequestMessage();
    settle();
    // A refused login clears the flag, which is the sign of failure here.
    if (!defaults().flag(Keys::accountLogin))
        giveUp("The sandbox refused the login of " + account);
}

void pushScreen(ViewController* screen)
{
    launch();
    HomeTabBarController* shell = AppDelegate::shared().tabShell();
    shell->stackAt(shell->selectedIndex())->pushViewController(screen);
    settle();
}

View* stage(const QString& title)
{
    BaseVC* screen = open(new BaseVC);
    screen->setTitle(title);
    return screen->view();
}

void settle()
{
    const QDeadlineTimer deadline(patience);
    // An animation that starts itself again would never end.
    int animationRounds = 30;
    // One quiet round proves little, because its events may have started new work. Rest takes
    // three quiet rounds from the start; a busy round sets the count to 0, which the loop raises
    // to 1, so two more must follow.
    for (int quietRounds = 0; quietRounds < 3; ++quietRounds) {
        const bool waits = isWaiting();
        // Waiting for the network gets a millisecond a round instead of a busy loop.
        runEvents(waits ? 1ms : 0ms);
        // Animations are jumped to their end. Once the 30 rounds are used up they are neither
        // finished nor counted as unrest.
        const bool animated = animationRounds > 0 && Animation::finishAll();
        animationRounds -= animated;
        if (waits || animated)
            quietRounds = 0;
        if (deadline.hasExpired())
            giveUp("The app did not come to rest");
    }
}

void advance(Duration duration)
{
    // In steps, so that a request sent on the way is answered before it could time out.
    constexpr Duration step = 10s;
    // 25 s goes as 10, 10 and 5. Settling in between happens only when something is under way,
    // which keeps long absences quick.
    for (; duration > step; duration -= step) {
        AppTest::current().clock->advance(step);
        if (isWaiting())
            settle();
    }
    AppTest::current().clock->advance(duration);
    settle();
}

testing::AssertionResult eventually(const std::function<bool()>& condition)
{
    // Checks first and settles after each pause, so a condition that already holds costs nothing.
    // The limit is half the patience, 30 s.
    for (const QDeadlineTimer deadline(patience / 2); !condition(); settle()) {
        if (deadline.hasExpired())
            return testing::AssertionFailure()
                << "It never happened. On screen: " << visibleTexts().join(" | ").toStdString();
        runEvents(10ms);
    }
    return testing::AssertionSuccess();
}

sandbox::Sandbox& service()
{
    return *AppTest::current().server;
}

sandbox::World& world()
{
    return service().world();
}

QList<sandbox::Request> sent(const QString& action)
{
    return service().requests(action);
}

sandbox::Request lastSent(const QString& action)
{
    // Taking the last of an empty list is undefined, so this stops with a message instead.
    if (sent(action).isEmpty())
        giveUp("Nothing was sent to " + action);
    return sent(action).last();
}

QList<View*> viewsOnScreen()
{
    QList<View*> views = appWindow()->reachableViews();
    views.removeIf([](const View* view) { return view->visibleRect().isEmpty(); });
    return views;
}

namespace {

// The web engine's interfaces come without type information, which the sanitizer's check of virtual calls would take
// for a fault.
__attribute__((no_sanitize("vptr"))) void collectShowing(QAccessibleInterface* node,
                                                         QList<QAccessibleInterface*>& found)
{
    if (!node || !node->isValid())
        return;
    if (!node->state().invisible && !node->state().offscreen)
        found << node;
    // The children are visited even if the node itself is hidden or off screen, since each of them
    // carries its own state.
    for (int index = 0; index < node->childCount(); ++index)
        collectShowing(node->child(index), found);
}

__attribute__((no_sanitize("vptr"))) QStringList namesOf(const QList<QAccessibleInterface*>& nodes,
                                                         std::optional<QAccessible::Role> role)
{
    QStringList names;
    for (QAccessibleInterface* node : nodes) {
        // Without a role every node counts.
        if (!role || node->role() == *role)
            names << node->text(QAccessible::Name);
    }
    return names;
}

__attribute__((no_sanitize("vptr"))) QList<ScreenReader::Object> objectsOf(const QList<QAccessibleInterface*>& nodes,
                                                                           QAccessible::Role role)
{
    QList<ScreenReader::Object> objects;
    for (QAccessibleInterface* node : nodes) {
        if (node->role() == role)
            objects << ScreenReader::Object{node->text(QAccessible::Name), node->rect()};
    }
    return objects;
}

// Walks the tree afresh for each question, because the interfaces may vanish with the views behind
// them.
QList<QAccessibleInterface*> showingNodes()
{
    QList<QAccessibleInterface*> found;
    collectShowing(QAccessible::queryAccessibleInterface(appWindow()), found);
    return found;
}

} // namespace

// Switches accessibility on for the object's lifetime, so a test keeps one in scope while it
// listens.
ScreenReader::ScreenReader()
{
    QAccessible::setActive(true);
}

ScreenReader::~ScreenReader()
{
    QAccessible::setActive(false);
}

QStringList ScreenReader::hears(QAccessible::Role role) const
{
    return namesOf(showingNodes(), role);
}

bool ScreenReader::hearsName(const QString& name) const
{
    return namesOf(showingNodes(), {}).contains(name);
}

QList<ScreenReader::Object> ScreenReader::objects(QAccessible::Role role) const
{
    return objectsOf(showingNodes(), role);
}

QStringList visibleTexts()
{
    QStringList texts;
    for (const View* view : viewsOnScreen()) {
        if (!view->shownText().isEmpty())
            texts << view->shownText();
    }
    return texts;
}

// Part of a text is enough: "100" is seen in "可用余额100元". Expecting false therefore means that no
// text or accessible name on screen contains the words.
testing::AssertionResult sees(const QString& text)
{
    const bool found = bestMatch(viewsOnScreen(), text, [](View*) { return true; });
    return testing::AssertionResult(found) << "On screen: " << visibleTexts().join(" | ").toStdString();
}

// Throws if nothing fits, so the absence of something has to be tested with `sees`.
View* findView(const QString& name)
{
    return reach(name, [](View*) { return true; });
}

QRectF placeOnWindow(const View* view)
{
    return {view->mapTo(appWindow(), QPointF()), view->size()};
}

QImage screenshot()
{
    return appWindow()->grab().toImage();
}

void tap(const QString& name)
{
    tap(findView(name));
}

void tap(View* view)
{
    if (view && view->visibleRect().isEmpty())
        scrollIntoView(view);
    tapAt(middleOf(view));
}

// The click goes to whatever lies at that point, which may be a view on top of the one meant.
void tapAt(QPointF windowPoint)
{
    mouse(QTest::MouseClick, windowPoint);
    settle();
}

void doubleTap(const QString& name)
{
    doubleTap(findView(name));
}

void doubleTap(View* view)
{
    mouse(QTest::MouseDClick, middleOf(view));
    settle();
}

void type(const QString& field, const QString& text)
{
    // The condition lets through text inputs alone, which is what makes the static cast valid.
    auto* input = static_cast<TextInput*>(reach(field, [](View* view) { return dynamic_cast<TextInput*>(view); }));
    tap(input);
    if (!input->isEditing())
        giveUp("The field \"" + field + "\" cannot be edited");
    // Clears the field with the keyboard, as a user would, so that its own handling of edits runs
    // for each character.
    pressKey(Qt::Key_End);
    for (qsizetype left = input->text().size(); left > 0; --left)
        QTest::keyClick(appWindow()->windowHandle(), Qt::Key_Backspace);
    typeKeys(text);
}

void typeKeys(const QString& text)
{
    for (const QChar character : text) {
        // ASCII goes as key presses. Other characters have no key and arrive as an input method
        // would commit them; without a focused widget they are lost.
        if (character.unicode() < 128) {
            QTest::keyClick(appWindow()->windowHandle(), character.toLatin1());
        } else if (QWidget* focus = appWindow()->focusWidget()) {
            QInputMethodEvent event;
            event.setCommitString(character);
            QApplication::sendEvent(focus, &event);
        }
    }
    settle();
}

void pressKey(Qt::Key key)
{
    QTest::keyClick(appWindow()->windowHandle(), key);
    settle();
}

void drag(View* view, QPointF by)
{
    dragThrough({middleOf(view), middleOf(view) + by});
}

// Needs at least one point. Each leg is split into six moves, so views on the way notice the
// pointer passing, and the sixth lands exactly on the leg's end. Three points make one press,
// twelve moves and one release.
void dragThrough(const QList<QPointF>& points)
{
    constexpr int steps = 6;
    mouse(QTest::MousePress, points.first());
    for (qsizetype leg = 1; leg < points.size(); ++leg) {
        for (int step = 1; step <= steps; ++step)
            mouse(QTest::MouseMove, interpolated(points[leg - 1], points[leg], qreal(step) / steps));
    }
    mouse(QTest::MouseRelease, points.last());
    settle();
}

void wheel(View* view, int notches)
{
    const QPointF point = middleOf(view);
    for (int notch = 0; notch < std::abs(notches); ++notch) {
        // Qt counts 120 for one notch, and a negative value scrolls down, so positive notches move
        // towards the end.
        QWheelEvent event(point, appWindow()->mapToGlobal(point), {}, {0, notches > 0 ? -120 : 120}, Qt::NoButton, {},
                          Qt::NoScrollPhase, false);
        QApplication::sendEvent(appWindow()->windowHandle(), &event);
    }
    // Moves the app's clock as well, so that anything timed to follow the last notch gets its
    // turn.
    advance(200ms);
}

QString runScript(WebView* page, const QString& script)
{
    if (!page)
        giveUp("No web page is on screen");
    // Shared with the callback, which may still run after this function has given up and its
    // locals are gone.
    const auto result = std::make_shared<std::optional<QString>>();
    const QPointer<QObject> alive = page;
    page->evaluate(script, [result](const QString& text) { *result = text; });
    // A script may close its own page; the wait then ends too, and the result is an empty string.
    if (!eventually([&] { return result->has_value() || !alive; }))
        giveUp("The page did not answer " + script);
    return result->value_or(QString());
}
