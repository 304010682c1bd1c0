#include "platform/ViewController.h"

#include "platform/Environment.h"
#include "platform/NavigationBar.h"
#include "platform/NavigationController.h"
#include "platform/TabBarController.h"
#include "platform/Window.h"

namespace {

template <class Container>
Container* containerOf(const ViewController* screen)
{
    for (ViewController* above = screen->parentViewController(); above; above = above->parentViewController()) {
        if (auto* container = dynamic_cast<Container*>(above))
            return container;
    }
    return nullptr;
}

} // namespace

ViewController::ViewController() = default;

// The screens inside go before the views that hold theirs.
ViewController::~ViewController()
{
    while (!m_presentations.children().isEmpty())
        delete m_presentations.children().last();
    for (const QPointer<QObject>& child : QList<QPointer<QObject>>(children().begin(), children().end()))
        delete dynamic_cast<ViewController*>(child.data());
    delete m_view.data();
    delete m_navigationBar.data();
}

View* ViewController::view(QSizeF size)
{
    if (!m_view) {
        m_view = new View(Qt::white);
        m_view->setFrame(
            {{}, size.isValid() ? size : QSizeF(screenWidth(), screenHeight() - NavigationBar::fullHeight)});
        viewDidLoad();
    }
    return m_view;
}

NavigationBar* ViewController::navigationBar()
{
    if (!m_navigationBar)
        m_navigationBar = new NavigationBar;
    return m_navigationBar;
}

QString ViewController::title()
{
    return navigationBar()->title();
}

void ViewController::setTitle(const QString& title)
{
    navigationBar()->setTitle(title);
}

void ViewController::setNavigationBarHidden(bool hidden)
{
    m_hidesNavigationBar = hidden;
    if (auto* stack = dynamic_cast<NavigationController*>(parent()))
        stack->placeBars(this);
}

ViewController* ViewController::parentViewController() const
{
    return dynamic_cast<ViewController*>(parent());
}

NavigationController* ViewController::navigationController() const
{
    return containerOf<NavigationController>(this);
}

TabBarController* ViewController::tabBarController() const
{
    return containerOf<TabBarController>(this);
}

void ViewController::push(ViewController* screen, bool animated)
{
    if (NavigationController* stack = navigationController())
        stack->pushViewController(screen, animated);
    else
        delete screen;
}

void ViewController::pop(bool animated)
{
    if (NavigationController* stack = navigationController())
        stack->popViewController(animated);
}

void ViewController::popToRoot(bool animated)
{
    if (NavigationController* stack = navigationController())
        stack->popToViewController(stack->viewControllers().first(), animated);
}

ViewController* ViewController::outermost() const
{
    return parentViewController() ? parentViewController()->outermost() : const_cast<ViewController*>(this);
}

ViewController* ViewController::presentedViewController() const
{
    return outermost()->m_presented;
}

ViewController* ViewController::presentingViewController() const
{
    return outermost()->m_presenter;
}

void ViewController::present(ViewController* screen, bool animated, Action done)
{
    if (!screen)
        return;
    ViewController* host = outermost();
    const bool isOnWindow = host->m_view && host->m_view->superview() == appWindow();
    const bool isLeaving = !host->isShown() && !host->m_presented;
    if ((!isOnWindow || isLeaving) && appWindow()->rootViewController())
        host = appWindow()->rootViewController();
    for (host->m_slide.finish(); host->m_presented; host->m_slide.finish())
        host = host->m_presented;

    host->m_presented = screen;
    screen->m_presenter = host;
    screen->setParent(&host->m_presentations);
    View* sheet = screen->view(appWindow()->bounds().size());
    sheet->level = host->view()->level;
    sheet->isModal = true;
    appWindow()->addSubview(sheet);
    host->slide(screen, true, animated, std::move(done));
}

void ViewController::presentInStack(ViewController* screen, bool animated)
{
    if (screen)
        present(new NavigationController(screen), animated);
}

void ViewController::dismiss(bool animated, Action done)
{
    ViewController* host = presentedViewController() ? outermost() : presentingViewController();
    if (host)
        host->dismissPresented(animated, std::move(done));
    else
        notify(done);
}

void ViewController::dismissPresented(bool animated, Action done)
{
    for (ViewController* each = this; each; each = each->m_presented)
        each->m_slide.finish();
    // Only the top one is seen to leave; those between are already out of sight.
    ViewController* top = nullptr;
    for (ViewController* each = std::exchange(m_presented, nullptr); each;
         each = std::exchange(each->m_presented, nullptr)) {
        if (top)
            top->deleteLater();
        top = each;
        top->m_presenter = nullptr;
        top->setParent(&m_presentations);
    }
    if (top)
        slide(top, false, animated, std::move(done));
    else
        notify(done);
}

void ViewController::slide(ViewController* screen, bool in, bool animated, Action done)
{
    const QPointer<ViewController> sheet = screen;
    const auto step = [sheet, in](qreal t) { sheet->view()->setTranslation({0, screenHeight() * (in ? 1 - t : t)}); };
    const auto end = [=, this] {
        appWindow()->holdTouches(this, false);
        (in ? view() : sheet->view())->hide();
        if (!in)
            sheet->deleteLater();
        (in ? this : sheet.data())->endAppearance();
        (in ? sheet.data() : this)->endAppearance();
        notify(done);
    };
    appWindow()->endEditing();
    appWindow()->holdTouches(this, true);
    view()->show();
    step(0);
    // The slide exists before the callbacks run, so that one which presents or dismisses can finish it first.
    m_slide.start(300ms, step, end, QEasingCurve::OutCubic);
    const auto isCurrent = [&] { return m_slide.isRunning() && (m_presented == sheet) == in; };
    (in ? this : screen)->beginAppearance(false, animated);
    if (isCurrent())
        (in ? screen : this)->beginAppearance(true, animated);
    if (!animated && isCurrent())
        m_slide.finish();
}

void ViewController::addChild(ViewController* child, View* container)
{
    child->setParent(this);
    m_embedded << child;
    container->addSubview(child->view(container->bounds().size()));
    child->view()->pin().fill();
    if (isShown())
        child->beginAppearance(true, false);
    if (m_appearance == Appearance::Shown)
        child->endAppearance();
}

void ViewController::removeFromParent()
{
    if (!parentViewController() || !parentViewController()->m_embedded.removeOne(this))
        return;
    beginAppearance(false, false);
    view()->hide();
    endAppearance();
    deleteLater();
}

void ViewController::beginAppearance(bool visible, bool animated)
{
    if (visible == isShown())
        return;
    view();
    m_appearance = visible ? Appearance::Appearing : Appearance::Disappearing;
    m_isAnimated = animated;
    visible ? viewWillAppear(animated) : viewWillDisappear(animated);
    for (const QPointer<ViewController>& child : appearingChildren()) {
        if (child)
            child->beginAppearance(isShown(), animated);
    }
}

void ViewController::endAppearance()
{
    if (m_appearance == Appearance::Shown || m_appearance == Appearance::Gone)
        return;
    const bool visible = isShown();
    m_appearance = visible ? Appearance::Shown : Appearance::Gone;
    visible ? viewDidAppear(m_isAnimated) : viewDidDisappear(m_isAnimated);
    for (const QPointer<ViewController>& child : appearingChildren()) {
        if (child)
            child->endAppearance();
    }
}
