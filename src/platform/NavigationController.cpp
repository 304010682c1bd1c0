/*
 * Shows the top of a stack of screens and slides between them. Each change of the stack ends in
 * `setViewControllers`, which stores the new list and calls `showTop`; that compares it with
 * `m_shown` and lets `slide` move the pages. A page holds a screen's view and its navigation bar,
 * and is made when first needed. Screens dropped from the stack move to `m_leaving`, where they
 * live until no slide shows them.
 */
#include "platform/NavigationController.h"

#include "platform/Environment.h"
#include "platform/NavigationBar.h"
#include "platform/TabBarController.h"
#include "platform/Window.h"

NavigationController::NavigationController(ViewController* root)
    : m_stack{root}
{
    root->setParent(this);
}

NavigationController::~NavigationController()
{
    // The remaining screens are children and die after the members of this class, so their
    // `destroyed` handlers, which use `m_pages`, must be cut first.
    for (auto it = m_pages.cbegin(); it != m_pages.cend(); ++it)
        it.key()->disconnect(it.value());
    while (!m_leaving.children().isEmpty())
        delete m_leaving.children().last();
}

void NavigationController::viewDidLoad()
{
    m_pageArea = view()->add();
    m_pageArea->pin().fill();
    showTop(false);
}

void NavigationController::pushViewController(ViewController* screen, bool animated)
{
    if (screen && !m_stack.contains(screen))
        setViewControllers(m_stack + QList{screen}, animated);
}

void NavigationController::popViewController(bool animated)
{
    // Popping the last screen gives an empty list, which is ignored.
    setViewControllers(m_stack.first(m_stack.size() - 1), animated);
}

void NavigationController::popToViewController(ViewController* screen, bool animated)
{
    // In A, B, C, popping to B keeps the first 2. An unknown screen has index -1, which gives an
    // empty list and changes nothing.
    setViewControllers(m_stack.first(m_stack.indexOf(screen) + 1), animated);
}

void NavigationController::setViewControllers(const QList<ViewController*>& screens, bool animated)
{
    if (screens.isEmpty())
        return;
    for (ViewController* screen : screens)
        screen->setParent(this);
    m_stack = screens;
    showTop(animated);
}

// A screen may push or pop from its own callbacks; that is then shown by the next round of the loop.
void NavigationController::showTop(bool animated)
{
    // The page area is tested first, so a call before the view is loaded doesn't leave the flag
    // set.
    if (!m_pageArea || std::exchange(m_isChanging, true))
        return;
    while (m_shown != topViewController()) {
        m_slide.finish();
        ViewController* top = topViewController();
        pageOf(top);
        // Making the page loads the screen's view, which may itself change the stack; then this
        // top is outdated and the loop starts over.
        if (top == topViewController() && top != m_shown)
            slide(std::exchange(m_shown, top), top, animated && isShown());
    }
    m_isChanging = false;

    // Popped screens have had their `viewWillDisappear` while they could still find this stack.
    for (QObject* child : QObjectList(children())) {
        auto* screen = dynamic_cast<ViewController*>(child);
        if (!screen || m_stack.contains(screen))
            continue;
        // The new parent takes the screen out of `children()`, hence the loop over a copy.
        screen->setParent(&m_leaving);
        // A page still sliding out needs its screen; the end of the slide deletes it then.
        if (!m_slide.isRunning() || !m_pages.contains(screen) || m_pages[screen]->isHidden())
            screen->deleteLater();
    }
}

void NavigationController::slide(ViewController* from, ViewController* to, bool animated)
{
    // What counts is whether the old screen stays in the stack: going from A, B to A, C slides
    // like a pop.
    const bool isPush = !from || m_stack.contains(from);
    const QPointer<View> oldPage = m_pages.value(from);
    View* page = pageOf(to);
    page->show();
    isPush ? page->raise() : page->lower();
    const QPointer<TabBarController> tabs = tabBarController();
    if (tabs)
        tabs->updateTabBar();
    // A page that leaves room for the tab bar keeps it while one that has none slides over it, or off it.
    const auto leavesRoom = [this](ViewController* screen) {
        return screen->view()->frame().bottom() < m_pageArea->frame().height();
    };
    const bool carriesTabBar =
        animated && tabs && oldPage && leavesRoom(isPush ? from : to) && !leavesRoom(isPush ? to : from);

    if (isShown()) {
        appWindow()->endEditing();
        if (from)
            from->beginAppearance(false, animated);
        to->beginAppearance(true, animated);
    }
    const auto step = [=, this](qreal t) {
        const qreal width = page->frame().width();
        // At width 400 a pushed page moves from 400 to 0 and the old one from 0 to -120. A pop is
        // the reverse: -120 to 0, and 0 to 400.
        page->setTranslation({width * (1 - t) * (isPush ? 1 : -0.3), 0});
        if (oldPage)
            oldPage->setTranslation({width * t * (isPush ? -0.3 : 1), 0});
        // The two numbers are the offsets of the lower and the upper page, so the tab bar keeps in
        // step with both.
        if (const qreal covered = isPush ? t : 1 - t; carriesTabBar && tabs && tabs->shownChild() == this)
            tabs->slideTabBar(width * covered * -0.3, width * (1 - covered));
    };
    const auto end = [=, this, from = QPointer(from)] {
        appWindow()->holdTouches(m_pageArea, false);
        if (oldPage)
            oldPage->hide();
        if (carriesTabBar && tabs)
            tabs->updateTabBar();
        // `showTop` left this screen alive for the slide. Deletion is deferred, so it can still be
        // told below that it has disappeared.
        if (from && from->parent() == &m_leaving)
            from->deleteLater();
        if (from)
            from->endAppearance();
        to->endAppearance();
    };
    if (animated) {
        appWindow()->holdTouches(m_pageArea, true);
        // Puts both pages at their starting places before the first tick.
        step(0);
    }
    m_slide.start(animated ? 300ms : 0ms, step, end, QEasingCurve::OutCubic);
}

bool NavigationController::showsTabBar(ViewController* screen) const
{
    const auto hides = [](const ViewController* each) { return each->hidesBottomBarWhenPushed; };
    const qsizetype index = m_stack.indexOf(screen);
    // The root's own flag is skipped, and one hiding screen also hides the bar for those above it:
    // for index 2, the screens at 1 and 2 are asked.
    return tabBarController() && index >= 0 && std::ranges::none_of(m_stack.mid(1, index), hides);
}

QRectF NavigationController::contentFrameOf(ViewController* screen) const
{
    const qreal top = screen->isNavigationBarHidden() ? 0 : NavigationBar::fullHeight;
    return m_pageArea->bounds().adjusted(0, top, 0, showsTabBar(screen) ? -TabBarController::barHeight : 0);
}

View* NavigationController::pageOf(ViewController* screen)
{
    if (View* page = m_pages.value(screen))
        return page;
    // The page is stored before the screen's view is loaded, so a nested call finds it and makes
    // no second one.
    View* page = m_pages[screen] = m_pageArea->add(Qt::white);
    page->hide();
    page->pin().fill();
    // By the time `destroyed` is emitted the screen is mostly torn down, so it serves only as a
    // key here.
    connect(screen, &QObject::destroyed, page, [this, screen, page] {
        page->remove();
        m_pages.remove(screen);
    });
    page->addSubview(screen->view(contentFrameOf(screen).size()));
    page->addSubview(screen->navigationBar());
    screen->navigationBar()->pin().fillX().top().height(NavigationBar::fullHeight);
    placeBars(screen);
    return page;
}

void NavigationController::placeBars(ViewController* screen)
{
    // Without a page or a loaded view there is nothing to place yet; `pageOf` calls this once both
    // exist.
    if (!m_pages.contains(screen) || !screen->isViewLoaded())
        return;
    screen->navigationBar()->setHidden(screen->isNavigationBarHidden());
    screen->view()->setFrame(contentFrameOf(screen));
}
